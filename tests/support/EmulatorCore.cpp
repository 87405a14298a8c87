/*
 * Parses controller frames out of a byte stream, checks their length and CRC, records each one and
 * answers with an acknowledgement frame that fault rules may alter. Session::feed cuts the stream
 * at end bytes and hands each frame to handleFrame. Under m_mutex, handleFrame records the frame,
 * picks a fault with takeFault, lets process update file and dynamic-data state, and builds the
 * reply with frameBody and wrap. Every recorded list, fault counter and option is guarded by that
 * one mutex, so test threads can read results through the locked getters while sessions feed.
 * reset clears what was received but keeps faults, reply data and the silent flag.
 */
#include "support/EmulatorCore.h"

#include "support/ReadBackReply.h"

namespace kestrova::test {

namespace {

// Preamble byte and end byte. Escape keeps both out of a body, so a reader can find a frame's
// bounds from these bytes alone.
constexpr uint8_t kA5 = 0xA5;
constexpr uint8_t k5A = 0x5A;

// Little-endian reads: bytes 34h 12h at i give 1234h. u32At joins two of them, so i + 3 must be in
// range.
uint32_t u16At(const QByteArray& b, int i) { return uint8_t(b[i]) | (uint32_t(uint8_t(b[i + 1])) << 8); }
uint32_t u32At(const QByteArray& b, int i) { return u16At(b, i) | (u16At(b, i + 2) << 16); }

// Appends the low 16 bits, little-endian; higher bits are dropped, so 12345h is written as 45h
// 23h.
void put16(QByteArray& b, uint32_t v)
{
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
}

// Statuses the emulated controller answers with on its own.
constexpr int kStatusNoSuchFile = 3;
constexpr int kStatusBadLength = 4;
constexpr int kStatusBadOffset = 5;

} // namespace

EmulatorCore::EmulatorCore() = default;
EmulatorCore::EmulatorCore(const Options& options) : m_options(options) {}

// ---- The protocol -------------------------------------------------------------

uint16_t EmulatorCore::Crc16(const QByteArray& data)
{
    // CRC-16/ARC computed bit by bit (reflected polynomial A001h, initial 0).
    uint16_t crc = 0;
    // Each byte is XORed into the low end and shifted out to the right. The well-known check value
    // for the ASCII string 123456789 is BB3Dh, and an empty input gives 0.
    for (char ch : data) {
        crc ^= uint8_t(ch);
        for (int b = 0; b < 8; ++b)
            crc = (crc & 1) ? uint16_t((crc >> 1) ^ 0xA001) : uint16_t(crc >> 1);
    }
    return crc;
}

// Each of the four reserved bytes becomes a pair led by A6h or 5Bh, so 12h A5h 34h becomes 12h A6h
// 02h 34h. Because A6h and 5Bh are escaped too, Unescape restores any body exactly.
QByteArray EmulatorCore::Escape(const QByteArray& body)
{
    QByteArray out;
    for (char ch : body) {
        switch (uint8_t(ch)) {
        case 0xA5: out.append("\xA6\x02", 2); break;
        case 0xA6: out.append("\xA6\x01", 2); break;
        case 0x5A: out.append("\x5B\x02", 2); break;
        case 0x5B: out.append("\x5B\x01", 2); break;
        default: out.append(ch);
        }
    }
    return out;
}

QByteArray EmulatorCore::Unescape(const QByteArray& in)
{
    QByteArray out;
    for (int i = 0; i < in.size(); ++i) {
        const uint8_t c = uint8_t(in[i]);
        // A lead byte followed by anything but 1 or 2, or standing last, is kept as it is rather
        // than rejected; such a body then fails the CRC check.
        if ((c == 0xA6 || c == 0x5B) && i + 1 < in.size()) {
            const uint8_t n = uint8_t(in[i + 1]);
            if (n == 1 || n == 2) {
                out.append(char(c == 0xA6 ? (n == 2 ? 0xA5 : 0xA6) : (n == 2 ? 0x5A : 0x5B)));
                ++i;
                continue;
            }
        }
        out.append(char(c));
    }
    return out;
}

// Body layout: destination (0..1), source (2..3), six zero bytes (4..9), device type (10),
// protocol version (11), payload length (12..13), payload, then the little-endian CRC of
// everything before it. A 5-byte payload gives a 21-byte body with length field 5.
static QByteArray frameBody(int dst, int src, int deviceType, int protocolVer, const QByteArray& payload)
{
    QByteArray body;
    put16(body, uint32_t(dst));
    put16(body, uint32_t(src));
    body.append(6, char(0));
    body.append(char(deviceType & 0xFF));
    body.append(char(protocolVer & 0xFF));
    put16(body, uint32_t(payload.size()));
    body.append(payload);
    put16(body, EmulatorCore::Crc16(body));
    return body;
}

static QByteArray wrap(const QByteArray& body)
{
    return QByteArray(8, char(kA5)) + EmulatorCore::Escape(body) + char(k5A);
}

QByteArray EmulatorCore::BuildFrame(int dstAddr, int srcAddr, int deviceType, int protocolVer,
                                    const QByteArray& payload)
{
    return wrap(frameBody(dstAddr, srcAddr, deviceType, protocolVer, payload));
}

QByteArray EmulatorCore::BuildAnnouncementFrame(const QByteArray& networkId, int deviceType, int protocolVer)
{
    QByteArray p("\xA4\x08", 2);
    p.append(5, char(0));                        // payload bytes 2..6
    p.append("CTRL0001", 8);                     // the 8-character text
    p.append("\x7F\x00\x00\x01", 4);             // IP address
    p.append("\xFF\x00\x00\x00", 4);             // subnet mask
    p.append("\x7F\x00\x00\x01", 4);             // gateway
    put16(p, 5005);                              // port
    p.append("\x00\xFF\xFE\x01\x02\x03", 6);     // MAC address
    // The id is cut or padded with '0' to exactly 12 bytes, so "AB" becomes "AB0000000000". The 35
    // bytes before it place it at payload offset 35.
    QByteArray id = networkId.left(12);
    while (id.size() < 12)
        id.append('0');
    p.append(id);                                // network id, payload bytes 35..46
    return BuildFrame(0, 0xFFFE, deviceType, protocolVer, p);
}

// ---- Sessions -------------------------------------------------------------------

QList<EmulatorReply> EmulatorCore::Session::feed(const QByteArray& bytes)
{
    QList<EmulatorReply> replies;
    m_buffer.append(bytes);
    // Several frames in one call are answered in order. A frame whose end byte has not come yet
    // stays in m_buffer for the next call.
    for (;;) {
        const int end = int(m_buffer.indexOf(char(k5A)));
        if (end < 0) {
            // With no end byte in over 1048576 bytes, the whole buffer is dropped.
            if (m_buffer.size() > (1 << 20)) // runaway noise
                m_buffer.clear();
            break;
        }
        const QByteArray segment = m_buffer.left(end + 1);
        m_buffer.remove(0, end + 1);
        // The last A5h before the end byte is the last preamble byte, since an escaped body holds
        // none. Bytes before it, such as a partial earlier frame, are discarded here and are not
        // counted as a bad frame.
        const int start = int(segment.lastIndexOf(char(kA5)));
        if (start < 0)
            continue; // noise without a frame
        replies += m_core->handleFrame(segment.mid(start));
    }
    return replies;
}

// ---- Requests ------------------------------------------------------------------

QList<EmulatorReply> EmulatorCore::handleFrame(const QByteArray& frame)
{
    // Bounds are searched again, so a frame passed in directly is read the same way as one from a
    // session. A missing preamble or end byte counts as a bad frame.
    const int start = int(frame.lastIndexOf(char(kA5)));
    const int end = int(frame.indexOf(char(k5A), start < 0 ? 0 : start));
    QMutexLocker lock(&m_mutex);
    if (start < 0 || end < 0) {
        ++m_badFrames;
        return {};
    }
    const QByteArray body = Unescape(frame.mid(start + 1, end - start - 1));
    // A body needs at least the 14-byte header and 2 CRC bytes, its length field must equal what
    // lies between them, and its CRC must match; otherwise it is counted as bad and gets no reply.
    if (body.size() < 16 || int(u16At(body, 12)) != body.size() - 16
        || Crc16(body.left(body.size() - 2)) != u16At(body, body.size() - 2)) {
        ++m_badFrames;
        return {};
    }
    ReceivedFrame f;
    f.dstAddr = int(u16At(body, 0));
    f.srcAddr = int(u16At(body, 2));
    f.deviceType = uint8_t(body[10]);
    f.protocolVer = uint8_t(body[11]);
    f.payload = body.mid(14, body.size() - 16);
    // Payload A1h 05h gives command A105h.
    f.command = f.payload.size() >= 2 ? (uint8_t(f.payload[0]) << 8) | uint8_t(f.payload[1]) : 0;
    // The frame is recorded before the silent check, so a silent controller still shows what it
    // received; takeFault is not reached, so fault counters do not advance.
    m_frames << f;
    if (m_silent)
        return {};

    const std::optional<FaultRule> fault = takeFault(f.command);
    QByteArray extra;
    int status = 0;
    // A refused request skips process, so no file or dynamic-data state changes and no reply data
    // is appended.
    if (fault && fault->action == FaultAction::Refuse)
        status = fault->status;
    else
        status = process(f, extra);

    // Acknowledgement payload: A0h 00h, the status, the request's command high and low bytes, then
    // any reply data.
    QByteArray ack("\xA0\x00", 2);
    ack.append(char(status & 0xFF));
    ack.append(char((f.command >> 8) & 0xFF));
    ack.append(char(f.command & 0xFF));
    ack.append(extra);
    int replySrc = f.dstAddr;
    if (fault && fault->action == FaultAction::WrongAddress)
        replySrc = (f.dstAddr + 1) & 0xFFFF;
    // The reply goes back to the request's source, sent from its destination unless WrongAddress
    // adds one with 16-bit wraparound (FFFFh becomes 0).
    QByteArray body2 = frameBody(f.srcAddr, replySrc, m_options.deviceType, m_options.protocolVer, ack);
    if (fault && fault->action == FaultAction::Corrupt)
        body2[4] = char(uint8_t(body2[4]) ^ 0x01); // a header byte, after the CRC was made: only the CRC tells
    const QByteArray reply = wrap(body2);

    // Drop comes after process ran, so the request has its effect and only the answer is lost.
    if (fault && fault->action == FaultAction::Drop)
        return {};
    if (fault && fault->action == FaultAction::Delay)
        return {EmulatorReply{reply, fault->delayMs}};
    if (fault && fault->action == FaultAction::Split) {
        // A 31-byte reply splits into 15 and 16 bytes. The second piece is marked continues, so
        // its delay counts from the first piece.
        const int half = int(reply.size() / 2);
        return {EmulatorReply{reply.left(half), 0}, EmulatorReply{reply.mid(half), fault->splitDelayMs, true}};
    }
    return {EmulatorReply{reply, 0}};
}

std::optional<FaultRule> EmulatorCore::takeFault(int command)
{
    // Every rule counts every frame it matches; the first one due acts.
    std::optional<FaultRule> acting;
    // Example: a rule with skip 2 and times 1 passes the 1st and 2nd matching frames, acts on the
    // 3rd, and after that only counts. A rule that is due behind an acting one takes no hit, so it
    // stays due for the next frame.
    for (Fault& f : m_faults) {
        if (f.rule.command != -1 && f.rule.command != command)
            continue;
        ++f.seen;
        if (!acting && f.seen > f.rule.skip && (f.rule.times < 0 || f.hit < f.rule.times)) {
            ++f.hit;
            acting = f.rule;
        }
    }
    return acting;
}

int EmulatorCore::process(const ReceivedFrame& f, QByteArray& extra)
{
    bool given = false;
    // There is no break, so when a command was given reply data more than once, the last entry
    // wins.
    for (const auto& d : m_replyData) {
        if (d.first == f.command) {
            extra = d.second;
            given = true;
        }
    }
    if (!given && f.command == 0xA20A)
        extra = readParameters();
    // Only A105h, A106h and A403h change state; every other command is acknowledged with status 0.
    switch (f.command) {
    case 0xA105: return processFileStart(f.payload);
    case 0xA106: return processFileData(f.payload);
    case 0xA403: return processDynamic(f);
    default: return 0;
    }
}

QByteArray EmulatorCore::readParameters() const
{
    const ReceivedFile* parameters = nullptr;
    const ReceivedFile* scan = nullptr;
    // processFileStart replaces entries of the same name, so at most one file of each kind
    // matches. It must be complete, and the scan file must hold byte 10, which gives the scan item
    // (0 without one).
    for (const ReceivedFile& file : m_files) {
        if (file.complete && file.name == "C000")
            parameters = &file;
        if (file.complete && file.name == "S000" && file.data.size() > 10)
            scan = &file;
    }
    if (!parameters)
        return QByteArray();
    const int item = scan ? uint8_t(scan->data[10]) : 0;
    return ReadBackData(
        ReadBackFieldsFromParameterFile(parameters->data, m_options.typeCode, m_options.scanStyle, item));
}

int EmulatorCore::processFileStart(const QByteArray& p)
{
    // A1 05 01 00 00 01 name(4) length(4)
    if (p.size() < 14)
        return kStatusBadLength;
    ReceivedFile file;
    // The name is at payload 6..9 and the declared length at 10..13. A declared length of 0 makes
    // the file complete and lengthOk at once, with crcOk left false.
    file.name = p.mid(6, 4);
    file.declaredLength = u32At(p, 10);
    file.complete = file.declaredLength == 0;
    file.lengthOk = file.complete;
    // The old entry is removed and the new one appended, so files() lists files in the order of
    // their latest start.
    for (int i = 0; i < m_files.size(); ++i) {
        if (m_files[i].name == file.name) { // written again: the new file replaces the old one
            m_files.removeAt(i);
            break;
        }
    }
    m_files << file;
    return 0;
}

int EmulatorCore::processFileData(const QByteArray& p)
{
    // A1 06 01 00 00 name(4) last(1) index(2) length(2) offset(4) piece
    if (p.size() < 18)
        return kStatusBadLength;
    const QByteArray name = p.mid(5, 4);
    ReceivedFile* file = nullptr;
    for (int i = int(m_files.size()) - 1; i >= 0 && !file; --i)
        if (m_files[i].name == name)
            file = &m_files[i];
    if (!file)
        return kStatusNoSuchFile;
    const bool last = p[9] != 0;
    const int index = int(u16At(p, 10));
    const int length = int(u16At(p, 12));
    const uint32_t offset = u32At(p, 14);
    const QByteArray piece = p.mid(18);
    if (piece.size() != length)
        return kStatusBadLength;
    // Three cases by offset: exactly at the end appends (and the index must equal the packets
    // taken so far); inside the data with identical bytes is a repetition; anything else is
    // refused. Example: with 100 bytes held, offset 100 length 50 grows the data to 150, and the
    // same packet again matches bytes 100..149 and counts as a repeat.
    if (offset == uint32_t(file->data.size())) {
        if (index != file->packets)
            file->sequenceOk = false;
        file->data.append(piece);
        ++file->packets;
    } else if (offset + uint32_t(length) <= uint32_t(file->data.size()) && file->data.mid(offset, length) == piece) {
        ++file->repeats; // the acknowledgement was lost and the packet came again
    } else {
        file->sequenceOk = false;
        return kStatusBadOffset;
    }
    // Data beyond the declared length is refused with status 5, although the piece has already
    // been appended at this point.
    if (uint32_t(file->data.size()) > file->declaredLength) {
        file->sequenceOk = false;
        return kStatusBadOffset;
    }
    // Completion needs the last flag on a packet that ends at the current end, so a repeated last
    // packet also completes the file.
    if (last && offset + uint32_t(length) == uint32_t(file->data.size())) {
        file->complete = true;
        const QByteArray& d = file->data;
        // The file's own length field is read at bytes 5..8, which needs at least 9 bytes. The CRC
        // is compared little-endian with the last two bytes.
        file->lengthOk = uint32_t(d.size()) == file->declaredLength && d.size() >= 9
            && u32At(d, 5) == file->declaredLength;
        file->crcOk = d.size() >= 2 && Crc16(d.left(d.size() - 2)) == u16At(d, int(d.size()) - 2);
    }
    return 0;
}

int EmulatorCore::processDynamic(const ReceivedFrame& f)
{
    // A4 03 01 00 00 last(1) offset(2) piece
    const QByteArray& p = f.payload;
    if (p.size() < 8)
        return kStatusBadLength;
    // A new record starts with the first packet and after each completed one, so consecutive
    // transfers land in separate entries.
    if (m_dynamic.isEmpty() || m_dynamic.last().complete) {
        ReceivedDynamicData d;
        d.command = f.command;
        m_dynamic << d;
    }
    ReceivedDynamicData& d = m_dynamic.last();
    const int offset = int(u16At(p, 6));
    const QByteArray piece = p.mid(8);
    // A packet that repeats the previous one (same offset, with the data already ending in its
    // piece) is not appended again, but its last flag still completes the record.
    const bool repeat = !d.offsets.isEmpty() && d.offsets.last() == offset && d.data.endsWith(piece);
    if (!repeat) {
        d.offsets << offset;
        d.data.append(piece);
    }
    if (p[5] != 0)
        d.complete = true;
    return 0;
}

// ---- Control and records ------------------------------------------------------------

void EmulatorCore::addFault(const FaultRule& rule)
{
    QMutexLocker lock(&m_mutex);
    m_faults << Fault{rule, 0, 0};
}

void EmulatorCore::addDelay(int command, int delayMs, int times)
{
    FaultRule rule;
    rule.command = command;
    rule.times = times;
    rule.action = FaultAction::Delay;
    rule.delayMs = delayMs;
    addFault(rule);
}

// Both rules count every frame of the command. With skip 2 and refuseAfter 3, the 3rd frame is
// answered late and the 6th is refused. The late rule is added first, so with refuseAfter 0 it
// acts on the shared frame and the refusal moves to the next frame.
void EmulatorCore::addLateThenRefuse(int command, int skip, int lateMs, int refuseAfter, int status)
{
    FaultRule late;
    late.command = command;
    late.skip = skip;
    late.times = 1;
    late.action = FaultAction::Delay;
    late.delayMs = lateMs;
    FaultRule refuse;
    refuse.command = command;
    refuse.skip = skip + refuseAfter;
    refuse.times = 1;
    refuse.action = FaultAction::Refuse;
    refuse.status = status;
    addFault(late);
    addFault(refuse);
}

void EmulatorCore::clearFaults()
{
    // The counters go with the rules, so rules added again start counting from zero.
    QMutexLocker lock(&m_mutex);
    m_faults.clear();
}

void EmulatorCore::setSilent(bool silent)
{
    QMutexLocker lock(&m_mutex);
    m_silent = silent;
}

void EmulatorCore::setReplyData(int command, const QByteArray& data)
{
    QMutexLocker lock(&m_mutex);
    // Entries are appended and never removed, not even by reset.
    m_replyData << qMakePair(command, data);
}

QList<ReceivedFrame> EmulatorCore::frames() const
{
    QMutexLocker lock(&m_mutex);
    return m_frames;
}

QList<int> EmulatorCore::commands() const
{
    QMutexLocker lock(&m_mutex);
    QList<int> c;
    for (const auto& f : m_frames)
        c << f.command;
    return c;
}

int EmulatorCore::countOf(int command) const
{
    QMutexLocker lock(&m_mutex);
    int n = 0;
    for (const auto& f : m_frames)
        n += f.command == command ? 1 : 0;
    return n;
}

QList<ReceivedFrame> EmulatorCore::framesOf(int command) const
{
    QMutexLocker lock(&m_mutex);
    QList<ReceivedFrame> out;
    for (const auto& f : m_frames)
        if (f.command == command)
            out << f;
    return out;
}

QList<QByteArray> EmulatorCore::payloadsOf(int command) const
{
    QList<QByteArray> out;
    // Locks only through framesOf.
    for (const ReceivedFrame& f : framesOf(command))
        out << f.payload;
    return out;
}

int EmulatorCore::badFrames() const
{
    QMutexLocker lock(&m_mutex);
    return m_badFrames;
}

QList<ReceivedFile> EmulatorCore::files() const
{
    QMutexLocker lock(&m_mutex);
    return m_files;
}

std::optional<ReceivedFile> EmulatorCore::file(const QByteArray& name) const
{
    QMutexLocker lock(&m_mutex);
    for (const auto& f : m_files)
        if (f.name == name)
            return f;
    return std::nullopt;
}

QList<ReceivedDynamicData> EmulatorCore::dynamicData() const
{
    QMutexLocker lock(&m_mutex);
    return m_dynamic;
}

void EmulatorCore::reset()
{
    QMutexLocker lock(&m_mutex);
    m_frames.clear();
    m_files.clear();
    m_dynamic.clear();
    m_badFrames = 0;
}

} // namespace kestrova::test
