#include "net/NetworkUpdater.h"

NetworkUpdater* NetworkUpdater::getInstance() {
    static NetworkUpdater s_instance;
    return &s_instance;
}
