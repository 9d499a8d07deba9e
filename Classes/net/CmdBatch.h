#pragma once

#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "net/Cmd.h"
#include "net/GameServerExchange.h"
#include "net/ReplyEffects.h"

// The commands of one batch, from the send that accepted them until their callbacks ran, the
// batch was abandoned, or its retry was refused. It owns the commands that have not been handed
// to their callbacks yet, and retains every callback target for as long as it lives, so a screen
// closed while its batch is in flight is still there when the callback runs.
class CmdBatch {
public:
    explicit CmdBatch(std::vector<Cmd*> commands);
    ~CmdBatch();
    CmdBatch(const CmdBatch&) = delete;
    CmdBatch& operator=(const CmdBatch&) = delete;

    const std::vector<Cmd*>& commands() const { return m_commands; }
    bool empty() const { return m_commands.empty(); }
    // The name of the first command, "" for an empty batch.
    std::string firstName() const;

    // Sets every command's error number (and text) to the one given: the batch had no usable reply.
    void failAll(int errorNO, const std::string& reason);

    // Hands each command, in batch order, to its callback, which then owns it; a command without a
    // callback is deleted. A batch that a callback sends is a new batch, not part of this pass.
    void runCallbacks();

    // What the worker sends, and what it brought back for the rendering thread to publish.
    GameServerExchange::Request request;
    ReplyEffects effects;

private:
    std::vector<Cmd*> m_commands;  // owned until handed over; null once handed over
    std::vector<engine::RefPtr<engine::Ref>> m_targets;
};
