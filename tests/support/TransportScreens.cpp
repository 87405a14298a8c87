/*
 * Builds screen records for whole-request transport tests. Every record starts from one common
 * base and overrides that transport's fields: send mode 0 for serial, 1 for GPRS and 2 for
 * server-mode network. The file also makes program file bytes with a length and CRC, a program
 * record with its zones ticked, and a SysSetup text with short waits.
 */
#include "TransportScreens.h"

#include "link/LinkFrame.h"

namespace kestrova::test {

// The defaults are a TCP connect mode on loopback port 5005, empty network and GPRS ids, and a 600
// ms reply wait.
static Json baseScreen(const QString& name, int sendMode)
{
    Json s = Json::object();
    s["Screen_name"] = toStd(name);
    s["Screen_src"] = toStd(QStringLiteral("SC") + name);
    s["Screen_SendMode"] = sendMode;
    s["Screen_control"] = 0x4142;
    s["Screen_PA"] = 1;
    s["Screen_PA1"] = "123456";
    s["Com_address"] = 1;
    s["Com_port"] = 1;
    s["Com_baudrate"] = 57600;
    s["Net_ConnnectMode"] = 2;
    s["Net_ServerMode"] = 0;
    s["Net_IP"] = "127.0.0.1";
    s["Net_port"] = 5005;
    s["Network_ID"] = "";
    s["Gprs_id"] = "";
    s["Gprs_Unitsize"] = 512;
    s["Gprs_Unittime"] = 0;
    s["Screen_RealityReadWaitTimeOut"] = 600;
    return s;
}

Json MakeSerialScreen(int comPort, int baudRate, int waitMs)
{
    Json s = baseScreen(QStringLiteral("Serial"), 0);
    s["Com_port"] = comPort;
    s["Com_baudrate"] = baudRate;
    s["Screen_RealityReadWaitTimeOut"] = waitMs;
    return s;
}

Json MakeGprsScreen(const QString& gprsId, int unitSize, int unitTimeMs)
{
    Json s = baseScreen(QStringLiteral("Gprs"), 1);
    s["Gprs_id"] = toStd(gprsId);
    s["Gprs_Unitsize"] = unitSize;
    s["Gprs_Unittime"] = unitTimeMs;
    return s;
}

Json MakeServerModeScreen(const QString& networkId, int waitMs, const QString& name)
{
    Json s = baseScreen(name, 2);
    // Server mode reaches the screen by its network id; the base's IP and port stay in the record.
    s["Net_ServerMode"] = 1;
    s["Network_ID"] = toStd(networkId);
    s["Screen_RealityReadWaitTimeOut"] = waitMs;
    return s;
}

QByteArray MakeProgramFileBytes(int programIndex, int size)
{
    QByteArray f;
    // The layout is byte 0 zero, bytes 1 to 4 the name (index 7 gives "P007"), bytes 5 to 8 the
    // length written below, byte 9 FF, then the content.
    f.append(char(0));
    f.append(QStringLiteral("P%1").arg(programIndex, 3, 10, QLatin1Char('0')).toLatin1());
    f.append(4, char(0));
    f.append(char(0xFF));
    // Content stops 2 bytes short of size to leave room for the CRC. Since 37 is odd, each run of
    // 256 content bytes holds every byte value once. A size below 12 adds no content, and the file
    // comes out longer than size.
    for (int i = 0; f.size() < size - 2; ++i)
        f.append(char((i * 37 + programIndex) & 0xFF));
    // The length counts the two CRC bytes and is stored least significant byte first: size 100
    // stores 64 00 00 00.
    const uint32_t len = uint32_t(f.size() + 2);
    for (int k = 0; k < 4; ++k)
        f[5 + k] = char((len >> (8 * k)) & 0xFF);
    AppendCrc16(f);
    return f;
}

Json MakeTickedProgram(int zones)
{
    Json p = { { "Pro_SelectStatus", -1 }, { "Pro_showstyle", 7 }, { "Pro_lstArea", Json::array() } };
    for (int i = 0; i < zones; ++i)
        p["Pro_lstArea"].push_back({ { "Area_type", 0 } });
    return p;
}

QString ShortWaitSysSetup(int retries, int gprsWaitMs)
{
    const QString common = QStringLiteral("DataLen=1024\nnPackageSleep=0\nnErrReSendTimes=%1\n"
                                          "nRealityReadWaitTimeOut=1\n")
                               .arg(retries);
    // [Com] also gets nSendUnit 128, and only [ZI-DIRA] waits gprsWaitMs; every other section's
    // wait is 1.
    return QStringLiteral("[Main]\nDataLen=512\n[Static_Net]\nnSendUnit=1048\n") + common
           + QStringLiteral("[Com]\nnSendUnit=128\n") + common
           + QStringLiteral("[ZI-DIRA]\nDataLen=512\nnPackageSleep=0\nnErrReSendTimes=%1\nnRealityReadWaitTimeOut=%2\n")
                 .arg(retries)
                 .arg(gprsWaitMs);
}

} // namespace kestrova::test
