#pragma once
// File transfer of a send task: a file written into the controller's file
// store (a start packet, then data packets), the converted program files of
// a program send one after another, and dynamic zone data in packets. Every
// packet is one frame, acknowledged before the next (stop-and-wait) and
// retried "nErrReSendTimes" times. The percentage of acknowledged packets is
// reported whenever a packet moves it on (a large file would otherwise cost
// a status per packet), and every failed attempt is reported.
#include "convert/TransferLimit.h" // kMaxFilePackets, TransferCapacity
#include "link/Medium.h"
#include "link/SendEngine.h"

#include <QList>

namespace kestrova {

// One converted program file of a program send.
struct tagSendInfo {
    QByteArray file;
    int length = 0;
    int blocks = 0;     // 4096-byte blocks it spans (a partial block counts)
    QByteArray name;    // file bytes 1 to 4
    QByteArray tail;    // its last four bytes
    uint8_t sendFlag = 1;
    QString description; // "Send program data"
};
tagSendInfo MakeSendInfo(const QByteArray& file, const QString& description);

// What a transfer works with: the task's open medium, the record it sends
// with, and where its reports go.
struct TransferContext {
    tagCommunication* comm = nullptr;
    SendInfoRecord* info = nullptr;
    tagSendStatus* status = nullptr;                     // the task's current status
    std::function<void(const tagSendStatus&)> report;   // sends it to the status window
};

// Piece size of a transfer: DataLen - 18.
int TransferPieceSize(const SendInfoRecord& info);
// The most bytes one file can carry with this record's piece size
// (kMaxFilePackets pieces).
qint64 MaxTransferFileSize(const SendInfoRecord& info);
// Why a file of this size cannot be written with this record's piece size
// (its packets would outnumber the index field); empty when it can. Names
// the size and the limit.
QString FileSizeRefusal(qint64 size, const SendInfoRecord& info);
// The progress after i of n packets were acknowledged: i / n * 100 to the
// nearest integer, a half going to the even neighbour; 100 only for i = n
// (before the last packet it stays at 99 at most).
int TransferProgress(int i, int n);

// The packets (payloads) of a transfer. name is taken as four bytes.
QByteArray BuildFileStartPacket(int commandId, const QByteArray& name, uint32_t length);
QByteArray BuildFileDataPacket(int commandId, const QByteArray& name, bool last, int index, const QByteArray& piece,
                               uint32_t offset);
QByteArray BuildDynamicDataPacket(int commandId, bool last, uint32_t offset, const QByteArray& piece);

// The name a file request writes its file under: first byte 1 "C000", 2
// "S000", 4 "F000" (commandId A1FBh) or "F001", otherwise file bytes 1 to 4.
QByteArray FileRequestName(const QByteArray& file, int commandId);

// Writes one file. Success is result 11 with replyStatus 0. A file of length
// 0 is only announced (success after an acknowledged start packet). A file
// too large for one transfer (FileSizeRefusal) is refused before its start
// packet: result 0, replyStatus 0, the reason in the status.
int SendFile(TransferContext& ctx, const QByteArray& file, const QString& caption, const QByteArray& name,
             int commandId, QByteArray& reply, int& replyStatus);
// Writes every entry with send flag 1 (CommandId A105h, caption its
// description); the first failure ends it. When any of them is too large
// for one transfer, none is sent. An empty list gives result 2 with
// status FEh and the status text of nothing to send.
int SendProgramFiles(TransferContext& ctx, const QList<tagSendInfo>& files, QByteArray& reply, int& replyStatus);
// Sends dynamic zone data in packets. Empty data sends nothing and gives 11.
int SendDynamicData(TransferContext& ctx, const QByteArray& data, const QString& caption, int commandId,
                    QByteArray& reply, int& replyStatus);

} // namespace kestrova
