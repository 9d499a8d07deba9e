/*
 * Searches a parsed document for the first thing that would break playback and returns it as text;
 * the check functions return an empty string when they find nothing. Each symbol is checked on its
 * own first, graphics by their position and timelines layer by layer, keyframe by keyframe. Only
 * then is the graph of timelines searched for cycles, since that search relies on the refers
 * already checked.
 */
#include "flash/FlashValidator.h"

#include <cstdarg>
#include <cstdio>
#include <utility>
#include <vector>

#include "flash/Flash.h"
#include "flash/FlashLayer.h"
#include "flash/Frame.h"
#include "flash/Graphic.h"
#include "flash/Position.h"
#include "flash/TimeLine.h"

namespace {

std::string format(const char* pattern, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* pattern, ...) {
    // vsnprintf cuts longer text to 255 characters and a terminator, so an over-long value only
    // shortens the message.
    char text[256];
    va_list args;
    va_start(args, pattern);
    std::vsnprintf(text, sizeof text, pattern, args);
    va_end(args);
    return text;
}

std::string shortPair(const Position& position, const std::string& where) {
    if (!position.getShortPair()) return std::string();
    return where + ": \"" + position.getShortPair() + "\" has fewer than two parts";
}

std::string checkGraphic(const Graphic& graphic, int index) {
    const std::string where = format("graphic %d", index);
    if (!graphic.getPosition()) return where + ": no position";
    return shortPair(*graphic.getPosition(), where);
}

std::string checkLayer(const Flash& flash, const FlashLayer& layer, const std::string& where) {
    if (layer.getUnindexedRefers() > 0) return where + ": a refer has no index";
    const int refers = static_cast<int>(layer.getDrawables().size());
    for (int i = 0; i < refers; ++i) {
        const int symbol = layer.getDrawables()[static_cast<std::size_t>(i)];
        // findCycle uses these numbers as indexes into its marks, so a refer without a symbol has
        // to be refused here.
        if (!flash.findSymbol(symbol)) return where + format(": refer %d names no symbol (%d)", i, symbol);
    }
    for (int i = 0; i < layer.getFrameCount(); ++i) {
        const Frame& frame = *layer.getFrame(i);
        const std::string at = where + format(": keyframe %d (start %d)", i, frame.getStart());
        if (frame.getDuration() < 1) return at + format(": duration %d is below 1", frame.getDuration());
        // A drawable of -1 draws nothing and is legal: with 3 refers, -1 to 2 pass, while -2 and 3
        // are faults.
        if (frame.getDrawable() < -1 || frame.getDrawable() >= refers)
            return at + format(": drawable %d is outside the layer's %d refers", frame.getDrawable(), refers);
        if (frame.isVisiable() && !frame.getPosition()) return at + ": draws without a position";
        // When no keyframe follows, next is null and a motion tween needs no target.
        const Frame* next = layer.getFrame(i + 1);
        if (frame.isMotion() && next && !next->getPosition())
            return at + ": the keyframe after this motion tween has no position";
        // A keyframe that draws nothing may lack a position, but one that it does have is still
        // checked.
        if (frame.getPosition()) {
            const std::string fault = shortPair(*frame.getPosition(), at);
            if (!fault.empty()) return fault;
        }
    }
    return std::string();
}

std::string checkTimeline(const Flash& flash, const TimeLine& timeline, int index) {
    const std::string where = format("timeline %d", index);
    if (timeline.getFrameCount() < 1)
        return where + format(": framecount %d is below 1", timeline.getFrameCount());
    const auto& layers = timeline.getLayers();
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const std::string fault = checkLayer(flash, *layers[i], where + format(" layer %zu", i));
        if (!fault.empty()) return fault;
    }
    return std::string();
}

// The symbols a timeline shows; none for a graphic.
std::vector<int> referredSymbols(const Flash& flash, int index) {
    std::vector<int> symbols;
    const auto* timeline = dynamic_cast<const TimeLine*>(flash.findSymbol(index));
    if (!timeline) return symbols;
    for (const auto& layer : timeline->getLayers())
        symbols.insert(symbols.end(), layer->getDrawables().begin(), layer->getDrawables().end());
    return symbols;
}

// A timeline that reaches itself, directly or through other timelines; -1 when none does. Walks
// without recursion, so a long chain of nested timelines cannot exhaust the stack here.
int findCycle(const Flash& flash) {
    // OPEN marks the symbols on the current path, DONE those whose references were all followed
    // without a cycle. With 0 showing 1, 1 showing 2 and 2 showing 0, the walk opens 0, 1 and 2,
    // then meets 0 still OPEN and returns it. A symbol shown twice is no cycle: at the second
    // meeting it is DONE and skipped.
    enum Mark { UNSEEN, OPEN, DONE };
    const int count = flash.getSymbolCount();
    std::vector<Mark> marks(static_cast<std::size_t>(count), UNSEEN);
    for (int root = 0; root < count; ++root) {
        if (marks[static_cast<std::size_t>(root)] != UNSEEN) continue;
        // Each entry: a symbol and the references still to follow.
        std::vector<std::pair<int, std::vector<int>>> path;
        marks[static_cast<std::size_t>(root)] = OPEN;
        path.emplace_back(root, referredSymbols(flash, root));
        while (!path.empty()) {
            // These are references into path: symbol must be read before pop_back, and neither may
            // be used after emplace_back, which can move the entries.
            auto& [symbol, pending] = path.back();
            if (pending.empty()) {
                marks[static_cast<std::size_t>(symbol)] = DONE;
                path.pop_back();
                continue;
            }
            const int next = pending.back();
            pending.pop_back();
            if (marks[static_cast<std::size_t>(next)] == OPEN) return next;
            if (marks[static_cast<std::size_t>(next)] == DONE) continue;
            marks[static_cast<std::size_t>(next)] = OPEN;
            path.emplace_back(next, referredSymbols(flash, next));
        }
    }
    return -1;
}

}  // namespace

std::string FlashValidator::findFault(const Flash& flash) {
    if (flash.getSymbolCount() == 0) return "no symbol";
    if (flash.getFramerate() < 1) return format("framerate %d is below 1", flash.getFramerate());
    for (int i = 0; i < flash.getSymbolCount(); ++i) {
        const Symbol* symbol = flash.findSymbol(i);
        std::string fault;
        if (const auto* graphic = dynamic_cast<const Graphic*>(symbol))
            fault = checkGraphic(*graphic, i);
        else if (const auto* timeline = dynamic_cast<const TimeLine*>(symbol))
            fault = checkTimeline(flash, *timeline, i);
        if (!fault.empty()) return fault;
    }
    const int cycle = findCycle(flash);
    if (cycle >= 0) return format("timeline %d refers to itself", cycle);
    return std::string();
}
