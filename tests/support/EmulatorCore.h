#pragma once
// The transport-independent core of the controller emulator: takes the bytes
// a controller receives, answers like a controller (handshake, single
// commands, file transfer with start and data packets, dynamic data) and
// records what arrived: every command, every file rebuilt with its length
// field and CRC checked. It can be told to drop, delay, corrupt or refuse
// given replies. Written from the protocol alone: its frame reader, escaping
// and CRC are its own, so it does not share the faults of the link code.
// Thread-safe: sessions of several transports may feed it at once.
#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace kestrova::test {

enum class FaultAction {
    Drop,         // no reply (the request itself is taken)
    Delay,        // the reply leaves after delayMs
    Corrupt,      // a header byte of the reply is changed after its CRC was computed
                  // (the reply still reads as success unless its CRC is checked)
    Refuse,       // the reply carries status (the request is not taken)
    WrongAddress, // the reply's source address is not the request's destination
    Split,        // the reply leaves in two pieces, splitDelayMs apart
};

// A fault for the requests of one command (group * 256 + command, or -1 for
// every request): the first `skip` matching requests pass, the next `times`
// ones (-1: all of them) get the action. Every rule counts every request it
// matches; when two are due for the same request, the one added first acts.
struct FaultRule {
    int command = -1;
    int skip = 0;
    int times = 1;
    FaultAction action = FaultAction::Drop;
    int status = 0;       // Refuse
    int delayMs = 0;      // Delay
    int splitDelayMs = 20; // Split
};

// A reply and when it is to leave: delayMs after the controller took its
// frame, or, for the second piece of a split reply (continues), after the
// piece before it. Links that pace their replies (ReplyPacer) make a late
// reply hold back the replies of the frames after it, as a controller that
// works through its frames one at a time does.
struct EmulatorReply {
    QByteArray bytes;
    int delayMs = 0;
    bool continues = false;
};

// One request frame as the controller read it.
struct ReceivedFrame {
    int dstAddr = 0;
    int srcAddr = 0;
    int deviceType = 0;
    int protocolVer = 0;
    int command = 0; // group * 256 + command (0 when the payload is shorter than 2)
    QByteArray payload;
};

// A file written with start and data packets.
struct ReceivedFile {
    QByteArray name;
    uint32_t declaredLength = 0; // from the start packet
    QByteArray data;
    int packets = 0;             // data packets taken (repetitions not counted)
    int repeats = 0;             // data packets that came again
    bool complete = false;       // the last packet arrived
    bool lengthOk = false;       // data length == declared length == the file's own length field (bytes 5..8)
    bool crcOk = false;          // the file's last two bytes are the CRC-16 of the bytes before them
    bool sequenceOk = true;      // indexes and offsets followed each other without a gap
};

// Dynamic zone data sent in packets.
struct ReceivedDynamicData {
    int command = 0;
    QByteArray data;
    QList<int> offsets; // the 16-bit offset field of each packet
    bool complete = false;
};

class EmulatorCore {
public:
    struct Options {
        int deviceType = 0x41;  // reply header byte 10 (what the handshake learns)
        int protocolVer = 3;    // reply header byte 11
        // What the read-parameters command (A20Ah) reports beside the
        // parameters of the last "C000" taken: the controller type code and
        // the scan style (the scan item is the position in the last "S000").
        int typeCode = 0x53;
        int scanStyle = 4;
    };

    EmulatorCore();
    explicit EmulatorCore(const Options& options);

    // A byte stream of one connection (TCP, serial line, server-mode link):
    // frames may arrive in pieces or several at once.
    class Session {
    public:
        explicit Session(EmulatorCore* core) : m_core(core) {}
        QList<EmulatorReply> feed(const QByteArray& bytes);

    private:
        EmulatorCore* m_core;
        QByteArray m_buffer;
    };
    std::unique_ptr<Session> newSession() { return std::make_unique<Session>(this); }

    // The reply to one whole frame (preamble to end byte, as on the medium).
    QList<EmulatorReply> handleFrame(const QByteArray& frame);

    void addFault(const FaultRule& rule);
    // A controller that answers the command late: its replies leave delayMs
    // after the request came, for the next `times` requests (-1: all).
    void addDelay(int command, int delayMs, int times = 1);
    // The fault of a controller that is slow on one packet: the reply to the
    // (skip + 1)-th frame of the command leaves lateMs after it came (give
    // more than the sender's reply wait), and the frame of that command
    // refuseAfter frames later (counting every frame of it, repetitions too)
    // is refused with status. Over a paced link the late reply holds back
    // the replies after it, so a sender that does not keep its replies in
    // step takes the answer of one frame for the answer of the next and never
    // sees the refusal.
    void addLateThenRefuse(int command, int skip, int lateMs, int refuseAfter, int status);
    void clearFaults();
    // Never answer anything (a controller that is switched off but reachable).
    void setSilent(bool silent);
    // Bytes appended to the acknowledgement of a command (e.g. what a query returns).
    // Without them, the read-parameters command (A20Ah) is answered with the
    // parameters of the last complete "C000" the controller took (nothing before one).
    void setReplyData(int command, const QByteArray& data);

    QList<ReceivedFrame> frames() const;       // every frame taken, in order
    QList<int> commands() const;               // their commands
    int countOf(int command) const;
    QList<ReceivedFrame> framesOf(int command) const; // the frames of one command, in order
    QList<QByteArray> payloadsOf(int command) const;  // their payloads
    int badFrames() const;                     // frames dropped for a bad CRC or length
    QList<ReceivedFile> files() const;         // in the order their start packets came
    std::optional<ReceivedFile> file(const QByteArray& name) const;
    QList<ReceivedDynamicData> dynamicData() const;
    void reset();                              // forgets everything received (faults stay)

    // The protocol, as the emulator knows it.
    static uint16_t Crc16(const QByteArray& data);
    static QByteArray Escape(const QByteArray& body);
    static QByteArray Unescape(const QByteArray& escaped);
    // A whole frame: eight A5h, the escaped header + payload + CRC, 5Ah.
    static QByteArray BuildFrame(int dstAddr, int srcAddr, int deviceType, int protocolVer, const QByteArray& payload);
    // The announcement a server-mode controller sends after it connected
    // (payload A4 08 ..., the 12-character network id at payload bytes 35..46).
    static QByteArray BuildAnnouncementFrame(const QByteArray& networkId, int deviceType = 0x41, int protocolVer = 3);

private:
    struct Fault {
        FaultRule rule;
        int seen = 0;
        int hit = 0;
    };
    std::optional<FaultRule> takeFault(int command);
    int process(const ReceivedFrame& f, QByteArray& extra); // status of the acknowledgement
    int processFileStart(const QByteArray& p);
    int processFileData(const QByteArray& p);
    int processDynamic(const ReceivedFrame& f);
    QByteArray readParameters() const;

    mutable QMutex m_mutex;
    Options m_options;
    QList<Fault> m_faults;
    bool m_silent = false;
    QList<QPair<int, QByteArray>> m_replyData;
    QList<ReceivedFrame> m_frames;
    QList<ReceivedFile> m_files;
    QList<ReceivedDynamicData> m_dynamic;
    int m_badFrames = 0;
};

} // namespace kestrova::test
