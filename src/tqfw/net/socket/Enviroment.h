// The byte order of the transport, one for the whole process: every socket and every buffer
// of frames takes it when made. The servers speak little-endian.
#pragma once

#include "platform/net/Socket.h"

namespace vexar {

class Enviroment {
public:
    static const Enviroment& getInstance();

    platform::Endian endian() const { return m_endian; }

private:
    Enviroment() = default;

    platform::Endian m_endian = platform::Endian::LittleEndian;
};

} // namespace vexar
