// A socket table whose receive queue the transport tests can read and take from.
#pragma once

#include "tqfw/net/socket/SocketLocator.h"

#include <vector>

class QueueingLocator : public vexar::SocketLocator {
public:
    using SocketLocator::receiveQueue;
    using SocketLocator::takeEntry;

    std::vector<Bytes> queued() {
        std::vector<Bytes> bodies;
        for (const auto& entry : receiveQueue()) {
            bodies.push_back(entry.body);
        }
        return bodies;
    }
};
