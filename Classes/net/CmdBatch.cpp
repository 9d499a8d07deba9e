/*
 * Holds the commands of a batch and their targets until the commands are handed to callbacks or
 * die with the batch.
 */
#include "net/CmdBatch.h"

CmdBatch::CmdBatch(std::vector<Cmd*> commands) : m_commands(std::move(commands)) {
    for (Cmd* cmd : m_commands)
        if (cmd->getCallBackTarget()) m_targets.emplace_back(cmd->getCallBackTarget());
}

CmdBatch::~CmdBatch() {
    for (Cmd* cmd : m_commands)
        delete cmd;
}

std::string CmdBatch::firstName() const {
    return m_commands.empty() ? std::string() : m_commands.front()->getName();
}

void CmdBatch::failAll(int errorNO, const std::string& reason) {
    for (Cmd* cmd : m_commands) {
        // Clears rows that a partly read reply may have left before the error goes in.
        cmd->resetOutput();
        cmd->getBaseOutput().errorNO = errorNO;
        cmd->getBaseOutput().error = reason;
    }
}

void CmdBatch::runCallbacks() {
    std::vector<Cmd*> commands;
    // Emptied first, so the destructor cannot delete a command its callback already owns.
    commands.swap(m_commands);
    for (Cmd* cmd : commands) {
        engine::Ref* target = cmd->getCallBackTarget();
        const Cmd::SEL_CmdHandler member = cmd->getCallBackMember();
        if (target && member)
            (target->*member)(cmd);
        else
            delete cmd;
    }
}
