/*
 * Hands the command line to RunKestrova, whose message-loop exit code becomes the process exit
 * code.
 */
#include "app/Startup.h"

int main(int argc, char** argv)
{
    return kestrova::RunKestrova(argc, argv);
}
