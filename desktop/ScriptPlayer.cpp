/*
 * Turns script steps into calls on the host, pausing whenever a step needs a frame drawn. Each
 * call resumes at the step in m_index, and m_progress counts the frames that step has already
 * asked for. Steps that need no frame call next() and the loop goes on to the following step
 * within the same call. The caller must draw one frame per RUN_FRAME, because the frame counts
 * here are really counts of calls.
 */
#include "desktop/ScriptPlayer.h"

ScriptPlayer::Result ScriptPlayer::beforeFrame() {
    const auto& steps = m_script.steps();
    while (m_index < steps.size()) {
        const ScriptStep& step = steps[m_index];
        switch (step.kind) {
            case ScriptStep::Kind::WAIT:
                // With 3 frames, the calls at progress 0, 1 and 2 each ask for a frame; the fourth
                // goes straight on to the next step.
                if (m_progress < step.frames) {
                    ++m_progress;
                    return Result::RUN_FRAME;
                }
                next();
                break;
            case ScriptStep::Kind::TAP:
                if (m_progress == 0) {
                    m_host.touchDown(0, step.from);
                    ++m_progress;
                    return Result::RUN_FRAME;
                }
                m_host.touchUp(0, step.from);
                next();
                break;
            case ScriptStep::Kind::HOLD:
                if (m_progress == 0) m_host.touchDown(0, step.from);
                // The press and the first frame share a call, so 2 frames give press, frame,
                // frame, release.
                if (m_progress < step.frames) {
                    ++m_progress;
                    return Result::RUN_FRAME;
                }
                m_host.touchUp(0, step.from);
                next();
                break;
            case ScriptStep::Kind::DRAG:
                // A drag of 4 frames asks for 5: one after the press, then one after each move, at
                // t = 0.25, 0.5, 0.75 and 1. The sixth call releases. With 0 frames the second
                // call releases at once, so the division is never reached.
                if (m_progress == 0) {
                    m_host.touchDown(0, step.from);
                } else if (m_progress <= step.frames) {
                    const float t = static_cast<float>(m_progress) / static_cast<float>(step.frames);
                    m_host.touchMove(0, step.from + (step.to - step.from) * t);
                } else {
                    m_host.touchUp(0, step.to);
                    next();
                    break;
                }
                ++m_progress;
                return Result::RUN_FRAME;
            case ScriptStep::Kind::DOWN:
                m_host.touchDown(step.id, step.from);
                next();
                break;
            case ScriptStep::Kind::MOVE:
                m_host.touchMove(step.id, step.from);
                next();
                break;
            case ScriptStep::Kind::UP:
                m_host.touchUp(step.id, step.from);
                next();
                break;
            case ScriptStep::Kind::BACK:
                m_host.backKey();
                next();
                break;
            case ScriptStep::Kind::SHOT: {
                std::string problem;
                // A failed step stays the current one, since next() is not called.
                if (!m_host.screenshot(step.file, problem)) return fail(step, problem);
                next();
                break;
            }
            case ScriptStep::Kind::TYPE: {
                std::string problem;
                if (!m_host.typeText(step.text, problem)) return fail(step, problem);
                next();
                break;
            }
            case ScriptStep::Kind::SETTLE: {
                std::string problem;
                if (!m_host.settle(problem)) return fail(step, problem);
                next();
                break;
            }
            case ScriptStep::Kind::STORE:
                m_host.storeOutcome(step.complete);
                next();
                break;
            case ScriptStep::Kind::QUIT:
                next();
                return Result::QUIT;
        }
    }
    return Result::FINISHED;
}
