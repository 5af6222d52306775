#pragma once

#include <string>

namespace ravok {

/// A counter and a once-only flag that survive restarts.
class CountsRef {
public:
    CountsRef(std::string refKey, std::string triggerKey);

    static std::string getFullKey(const std::string& key);

    int getRef() const { return m_ref; }
    void addRef(int count);
    bool getTrigger() const { return m_trigger; }
    void trigger();

private:
    std::string m_refKey;
    std::string m_triggerKey;
    int m_ref = 0;
    bool m_trigger;
};

/// A milestone that is reached once, when a total grows from `low` to `high`. It survives restarts.
class Subsection {
public:
    Subsection(int low, int high, std::string utilKey);

    std::string getFullKey() const;

    int getLow() const { return m_low; }
    int getHigh() const { return m_high; }
    bool getTrigger() const { return m_trigger; }
    void trigger();

private:
    std::string m_utilKey;
    int m_low;
    int m_high;
    bool m_trigger;
};

} // namespace ravok
