#pragma once

#include <string>
#include <utility>

namespace ravok {

/// A counter and a once-only flag that survive restarts.
class CountsRef {
public:
    CountsRef(std::string refKey, std::string triggerKey);

    static std::string getFullKey(const std::string& key);

    // These two save what they change; the setters do not.
    void addRef(int count);
    void trigger();

    const std::string& getRefKey() const { return m_refKey; }
    void setRefKey(std::string key) { m_refKey = std::move(key); }
    const std::string& getTriggerKey() const { return m_triggerKey; }
    void setTriggerKey(std::string key) { m_triggerKey = std::move(key); }
    int getRef() const { return m_ref; }
    void setRef(int count) { m_ref = count; }
    bool getTrigger() const { return m_trigger; }
    void setTrigger(bool triggered) { m_trigger = triggered; }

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

    /// Saves that the milestone was reached; the setters save nothing.
    void trigger();

    const std::string& getUtilKey() const { return m_utilKey; }
    void setUtilKey(std::string key) { m_utilKey = std::move(key); }
    int getLow() const { return m_low; }
    void setLow(int low) { m_low = low; }
    int getHigh() const { return m_high; }
    void setHigh(int high) { m_high = high; }
    bool getTrigger() const { return m_trigger; }
    void setTrigger(bool triggered) { m_trigger = triggered; }

private:
    std::string m_utilKey;
    int m_low;
    int m_high;
    bool m_trigger;
};

} // namespace ravok
