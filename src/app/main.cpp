// The desktop edition of the client.
#include "platform/log/Log.h"

int main() {
    platform::logInfo("vexar: nothing more to run yet");
    return 0;
}
