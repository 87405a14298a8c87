#include "convert/check/TextChecker.h"

// The text checker: started by Kestrova, beside which it is installed, to
// read and lay out zone text files under limits (convert/check/TextChecker.h).
int main(int argc, char** argv)
{
    return kestrova::RunTextChecker(argc, argv);
}
