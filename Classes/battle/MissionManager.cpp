#include "battle/MissionManager.h"

MissionManager& MissionManager::getInstance() {
    static MissionManager s_instance;
    return s_instance;
}
