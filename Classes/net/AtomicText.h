#pragma once

#include <memory>
#include <string>

// A text that one thread may replace while others read it: a reader gets either the old text or
// the new one, whole.
class AtomicText {
public:
    AtomicText() = default;
    explicit AtomicText(std::string text) : m_text(std::make_shared<const std::string>(std::move(text))) {}

    std::string get() const {
        const auto text = std::atomic_load(&m_text);
        return text ? *text : std::string();
    }
    void set(std::string text) {
        std::atomic_store(&m_text, std::make_shared<const std::string>(std::move(text)));
    }

private:
    std::shared_ptr<const std::string> m_text;
};
