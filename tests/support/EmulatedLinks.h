#pragma once
// One emulated controller behind each kind of link a screen can use, for
// tests that run the same sends over all of them: TCP on loopback, a serial
// line (a pseudo terminal, its device side the emulator), and server mode
// (a controller connected to our listener). Every link paces its replies
// like a controller that works through its frames one at a time.
#include "link/Medium.h"
#include "link/SendEngine.h"
#include "support/EmulatorCore.h"

#include <QString>

#include <memory>

namespace kestrova::test {

enum class LinkKind { Tcp, Serial, ServerMode };
const char* LinkName(LinkKind kind);

class EmulatedLink {
public:
    virtual ~EmulatedLink() = default;
    // Starts the controller; false with a reason when it cannot run here.
    virtual bool start(QString& why) = 0;
    virtual EmulatorCore& core() = 0;
    // The record of a screen that reaches the controller, its reply wait waitMs.
    virtual Json screen(int waitMs) const = 0;
    // The send settings of a test on this link (folder of "SysSetup.ini").
    virtual SendEngineConfig config(const QString& folder) const;
    // Waits until the controller has sent every reply it still owed.
    virtual void settle() {}
};
std::unique_ptr<EmulatedLink> MakeEmulatedLink(LinkKind kind);

// Opens a medium to the link's controller as a send task does (settings from
// the folder's "SysSetup.ini" and the screen); info is the request's record.
int OpenTestMedium(EmulatedLink& link, const QString& folder, const Json& screen, tagCommunication& comm,
                   SendInfoRecord& info);

} // namespace kestrova::test
