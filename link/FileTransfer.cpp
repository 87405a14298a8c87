/*
 * Builds the packets of the controller's file and dynamic-data transfers and sends them
 * stop-and-wait through MediumSend, reporting into the task's shared status. SendProgramFiles
 * checks every flagged file against FileSizeRefusal before it hands each one to SendFile. SendFile
 * sends one start packet, with retries, and then the data through sendPackets. SendDynamicData
 * goes to sendPackets directly. sendPackets cuts the data into TransferPieceSize pieces, lets a
 * per-transfer lambda build each packet and retries each packet up to MediumRetries times. Every
 * status goes through setStatus, which writes ctx.status and passes it to ctx.report.
 */
#include "link/FileTransfer.h"

#include "link/LinkWaits.h"

#include <QCoreApplication>

namespace kestrova {

namespace {

QString tr(const char* text) { return QCoreApplication::translate("Kestrova", text); }

// Little-endian with bits above 16 dropped: 0x1234 becomes the bytes 34 12.
void appendU16(QByteArray& b, uint32_t v)
{
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
}

// Low half first, so 0x00010002 gives the bytes 02 00 01 00.
void appendU32(QByteArray& b, uint32_t v)
{
    appendU16(b, v & 0xFFFF);
    appendU16(b, v >> 16);
}

// Cuts the name to four bytes or pads it with zero bytes ("AB" gives A B 0 0), so every name field
// is exactly four bytes wide.
QByteArray name4(const QByteArray& name)
{
    QByteArray n = name.left(4);
    while (n.size() < 4)
        n.append(char(0));
    return n;
}

// The shared record is always written. It goes to the status window only when send is true and a
// report callback is set, so a caller passing false leaves the text in the record without
// reporting it.
void setStatus(TransferContext& ctx, int progress, const QString& text, bool send = true)
{
    ctx.status->Progress = progress;
    ctx.status->Text = text;
    if (send && ctx.report)
        ctx.report(*ctx.status);
}

// Sends the packets of a transfer (the data part of SendFile, all of
// SendDynamicData). makePacket(index, last, piece, offset) builds packet index.
template <typename MakePacket>
int sendPackets(TransferContext& ctx, const QByteArray& data, const QString& caption, MakePacket makePacket,
                QByteArray& reply, int& replyStatus)
{
    const int piece = TransferPieceSize(*ctx.info);
    // n rounds up: with a piece of 1000 and 2500 bytes, n is 3, the pieces start at offsets 0,
    // 1000 and 2000, and the last one holds 500 bytes.
    const int n = int((data.size() + piece - 1) / piece);
    const int retries = MediumRetries(*ctx.comm);
    const int pause = MediumPackageSleep(*ctx.comm);
    int result = TR_NoReply;
    for (int i = 1; i <= n; ++i) {
        const qsizetype offset = qsizetype(i - 1) * piece;
        // The piece is read in place; the packet holds the one copy of it.
        const QByteArray bytes =
            QByteArray::fromRawData(data.constData() + offset, std::min<qsizetype>(piece, data.size() - offset));
        const QByteArray packet = makePacket(i - 1, i == n, bytes, uint32_t(offset));
        // The share of packets the controller has acknowledged: packet i
        // counts once its reply has arrived, so 100 comes with the last reply.
        const int before = TransferProgress(i - 1, n);
        const int p = TransferProgress(i, n);
        // While all goes well a status goes out when the percentage changes:
        // with the acknowledgement of a packet that moves it on, and, when
        // every packet does (at most 100 of them), also as each one leaves.
        // Texts are made only for what is reported. A failure is always
        // reported, and so is the rest of that packet.
        bool shown = p != before;
        const bool eachPacket = n <= 100;
        auto label = [&] { return caption + QStringLiteral("(%1/%2)").arg(i).arg(n); };
        for (int attempt = 0;; ++attempt) {
            // With more than 100 packets no status goes out before a first attempt. A retry always
            // reports, because a failure sets shown.
            if (shown && (eachPacket || attempt > 0))
                setStatus(ctx, before, label() + tr("......"));
            SendInfoRecord replyInfo = *ctx.info;
            result = MediumSend(*ctx.comm, *ctx.info, packet, reply, replyInfo);
            if (pause > 0)
                SleepInterruptible(pause);
            bool retry = true;
            // Success needs both the medium result and a zero reply status. A retry flag that
            // CheckReplyStatus leaves false ends the loop below at once.
            replyStatus = CheckReplyStatus(reply, kExpectedAck, retry);
            if (result == TR_Success && replyStatus == 0) {
                if (shown)
                    setStatus(ctx, p, label() + tr(" Successfully!"));
                break;
            }
            shown = true;
            setStatus(ctx, before, label() + tr(" failed!") + ErrorText(replyStatus));
            // attempt counts from 0, so a packet goes out at most retries + 1 times; the last
            // medium result is returned, with replyStatus taken from that reply.
            if (attempt >= retries || !retry || StopRequested())
                return result;
        }
        // A stop is honoured only between packets and never after the last one, so a transfer
        // whose final packet was acknowledged still ends with its result.
        if (StopRequested() && i < n) {
            replyStatus = kReplyStatusNoReply;
            return TR_NoReply;
        }
    }
    return result;
}

} // namespace

// blocks rounds up, so a 5000-byte file spans 2 blocks of 4096 bytes. The name skips byte 0 and
// takes bytes 1 to 4.
tagSendInfo MakeSendInfo(const QByteArray& file, const QString& description)
{
    tagSendInfo s;
    s.file = file;
    s.length = int(file.size());
    s.blocks = int((file.size() + 4095) / 4096);
    s.name = file.mid(1, 4);
    s.tail = file.right(4);
    s.sendFlag = 1;
    s.description = description;
    return s;
}

// The cap keeps a piece within 65535 minus the overhead whatever DataLen says. With the 18 bytes
// of the data header (2 command, 1, 2 zero, 4 name, 1 last, 2 index, 2 size, 4 offset), a DataLen
// of 1042 gives pieces of 1024.
int TransferPieceSize(const SendInfoRecord& info)
{
    // DataLen is kept above 18 by the medium settings; guard a record made elsewhere.
    return info.DataLen > kTransferPacketOverhead ? std::min(info.DataLen, 65535) - kTransferPacketOverhead
                                                  : kDefaultTransferPiece;
}

qint64 MaxTransferFileSize(const SendInfoRecord& info) { return TransferCapacity(TransferPieceSize(info)); }

QString FileSizeRefusal(qint64 size, const SendInfoRecord& info)
{
    const qint64 limit = MaxTransferFileSize(info);
    if (size <= limit)
        return QString();
    return tr("The file is %1 bytes long, more than the %2 bytes one transfer can carry.").arg(size).arg(limit);
}

// Rounds half to even, with rem2 comparing twice the remainder against n to find the half. 1 of 8
// is 12.5 and gives 12; 3 of 8 is 37.5 and gives 38. 199 of 200 rounds to 100 but is held at 99,
// and an n of 0 or less counts as done.
int TransferProgress(int i, int n)
{
    if (n <= 0)
        return 100;
    const long long num = 100LL * i;
    long long q = num / n;
    const long long rem2 = 2 * (num % n);
    if (rem2 > n || (rem2 == n && (q & 1)))
        ++q;
    if (i < n && q >= 100)
        q = 99;
    return int(q);
}

// 14 bytes: the command's high and low byte, a 1, two zero bytes, another 1, the four-byte name,
// and the length as a little-endian 32-bit value.
QByteArray BuildFileStartPacket(int commandId, const QByteArray& name, uint32_t length)
{
    QByteArray b;
    b.append(char((commandId >> 8) & 0xFF));
    b.append(char(commandId & 0xFF));
    b.append(char(1));
    b.append(2, char(0));
    b.append(char(1));
    b.append(name4(name));
    appendU32(b, length);
    return b;
}

QByteArray BuildFileDataPacket(int commandId, const QByteArray& name, bool last, int index, const QByteArray& piece,
                               uint32_t offset)
{
    QByteArray b;
    b.reserve(18 + piece.size());
    b.append(char((commandId >> 8) & 0xFF));
    // Only the low byte is incremented, so 0xA105 gives A1 06; a low byte of FF would wrap to 00
    // and leave the high byte unchanged.
    b.append(char((commandId + 1) & 0xFF));
    b.append(char(1));
    b.append(2, char(0));
    b.append(name4(name));
    b.append(char(last ? 1 : 0));
    // Index and piece size are cut to 16 bits here, and FileSizeRefusal's limit keeps the index
    // within that range.
    appendU16(b, uint32_t(index));
    appendU16(b, uint32_t(piece.size()));
    appendU32(b, offset);
    b.append(piece);
    return b;
}

QByteArray BuildDynamicDataPacket(int commandId, bool last, uint32_t offset, const QByteArray& piece)
{
    QByteArray b;
    b.reserve(8 + piece.size());
    b.append(char((commandId >> 8) & 0xFF));
    b.append(char(commandId & 0xFF));
    b.append(char(1));
    b.append(2, char(0));
    b.append(char(last ? 1 : 0));
    // An offset of 70000 is written as 4464.
    appendU16(b, offset & 0xFFFF); // the field holds 16 bits: offsets wrap
    b.append(piece);
    return b;
}

QByteArray FileRequestName(const QByteArray& file, int commandId)
{
    // Reads the first byte as unsigned. An empty file gets -1, which no case matches. A short file
    // gets its bytes after the first, padded with zeros.
    const int first = file.isEmpty() ? -1 : uint8_t(file[0]);
    switch (first) {
    case 1: return QByteArrayLiteral("C000");
    case 2: return QByteArrayLiteral("S000");
    case 4: return commandId == 0xA1FB ? QByteArrayLiteral("F000") : QByteArrayLiteral("F001");
    default: return name4(file.mid(1, 4));
    }
}

int SendFile(TransferContext& ctx, const QByteArray& file, const QString& caption, const QByteArray& name,
             int commandId, QByteArray& reply, int& replyStatus)
{
    // Packet indexes hold 16 bits: a file they cannot number is not begun.
    const QString tooLarge = FileSizeRefusal(file.size(), *ctx.info);
    // Refused before anything is sent, so the controller's store is left as it was; replyStatus is
    // 0 because no reply was asked for.
    if (!tooLarge.isEmpty()) {
        replyStatus = 0;
        setStatus(ctx, 0, caption + tr(" failed!") + QStringLiteral("(") + tooLarge + QStringLiteral(")"));
        return TR_Error;
    }
    const QByteArray start = BuildFileStartPacket(commandId, name, uint32_t(file.size()));
    const int retries = MediumRetries(*ctx.comm);
    int result = TR_NoReply;
    // The start packet is retried like a data packet, with up to retries + 1 sends, and only the
    // final failure is reported.
    for (int attempt = 0;; ++attempt) {
        setStatus(ctx, 0, caption + tr("......"));
        SendInfoRecord replyInfo = *ctx.info;
        result = MediumSend(*ctx.comm, *ctx.info, start, reply, replyInfo);
        bool retry = true;
        replyStatus = CheckReplyStatus(reply, kExpectedAck, retry);
        if (result == TR_Success && replyStatus == 0)
            break;
        if (attempt >= retries || !retry || StopRequested()) {
            setStatus(ctx, 0, caption + tr(" failed!") + ErrorText(replyStatus));
            return result;
        }
    }
    setStatus(ctx, 0, caption + tr(" Successfully!"));
    // An empty file is complete once its start packet is acknowledged. sendPackets would compute
    // zero packets for it and return TR_NoReply.
    if (file.isEmpty())
        return TR_Success;
    return sendPackets(
        ctx, file, caption,
        [&](int index, bool last, const QByteArray& piece, uint32_t offset) {
            return BuildFileDataPacket(commandId, name, last, index, piece, offset);
        },
        reply, replyStatus);
}

int SendProgramFiles(TransferContext& ctx, const QList<tagSendInfo>& files, QByteArray& reply, int& replyStatus)
{
    replyStatus = 0;
    // Every file must fit one transfer before the first is written.
    for (const tagSendInfo& f : files) {
        if (f.sendFlag == 0)
            continue;
        const QString tooLarge = FileSizeRefusal(f.file.size(), *ctx.info);
        if (!tooLarge.isEmpty()) {
            setStatus(ctx, 0, f.description + tr(" failed!") + QStringLiteral("(") + tooLarge + QStringLiteral(")"));
            return TR_Error;
        }
    }
    int result = TR_Success;
    bool any = false;
    for (const tagSendInfo& f : files) {
        if (f.sendFlag == 0)
            continue;
        any = true;
        result = SendFile(ctx, f.file, f.description, f.name, 0xA105, reply, replyStatus);
        // A success result with a nonzero reply status also ends the send.
        if (result != TR_Success || replyStatus != 0)
            return result;
    }
    // Only a list whose entries are all flagged 0, or an empty list, reaches here; the status is
    // set but not reported.
    if (!any) {
        replyStatus = kReplyStatusNoReply;
        setStatus(ctx, 0, tr("Nothing to send"), false);
        return TR_NoReply;
    }
    return result;
}

int SendDynamicData(TransferContext& ctx, const QByteArray& data, const QString& caption, int commandId,
                    QByteArray& reply, int& replyStatus)
{
    // No packet is built; the status is written but not reported.
    if (data.isEmpty()) {
        replyStatus = kReplyStatusNoReply;
        setStatus(ctx, 0, caption + tr(" failed!") + QStringLiteral("(") + tr("Nothing to send") + QStringLiteral(")"),
                  false);
        return TR_NoReply;
    }
    // Dynamic packets carry no index, so the lambda ignores it.
    return sendPackets(
        ctx, data, caption,
        [&](int, bool last, const QByteArray& piece, uint32_t offset) {
            return BuildDynamicDataPacket(commandId, last, offset, piece);
        },
        reply, replyStatus);
}

} // namespace kestrova
