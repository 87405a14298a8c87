#pragma once
// The frame parameters of one controller request.
#include <array>
#include <cstdint>

namespace kestrova {

struct SendInfoRecord {
    int32_t DstAddr = 0;
    int32_t SrcAddr = 0;
    int32_t ProtocolVer = 0;
    int32_t ProtecolType = 0;
    int32_t DeviceType = 0;
    int32_t PHYType = 0;
    int32_t Reserved1 = 0;
    int32_t MsgSeq = 0;
    int32_t Reserved2 = 0;
    int32_t MediumCode = 0;      // 84h serial, network and WiFi; 8 GPRS
    int32_t PasswordMode = 0;    // the screen's "Screen_PA"
    int32_t RandomValue = 0;     // RandomRange255(2, 255)
    std::array<uint8_t, 6> MixedPassword{}; // MixPasswordKey of "Screen_PA1"
    int32_t DataLen = 0;         // largest packet payload of a transfer
};

} // namespace kestrova
