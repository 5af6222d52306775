/*
 * Lets a C++ `Host` serve the C interface. `get` hands out this object's address as the context,
 * and the static functions cast it back and forward to the host. The address must therefore stay
 * valid while the callbacks are in use.
 */
#pragma once

#include <string>

#include "shell/api/ravok.h"
#include "toolkit/host/host.h"

namespace ravok {

/// For hosts written in C++: presents a `Host` as the callbacks of the C interface. Keep it until `ravok_stop`.
class HostCallbacks {
public:
    explicit HostCallbacks(Host& host) : m_host(host) {}
    // A copy would have another address than the context already given out.
    HostCallbacks(const HostCallbacks&) = delete;
    HostCallbacks& operator=(const HostCallbacks&) = delete;

    RavokHost get() { return {this, call, callForResult, query}; }

private:
    static HostCallbacks& self(void* context) { return *static_cast<HostCallbacks*>(context); }

    static void call(void* context, int action, const char* text) {
        self(context).m_host.call(HostAction{action}, text);
    }
    static void callForResult(void* context, int action, int value, const char* text) {
        self(context).m_host.callForResult(HostAction{action}, value, text);
    }
    static const char* query(void* context, int action, const char* text) {
        HostCallbacks& callbacks = self(context);
        // Kept in a member because the returned pointer must outlive this call. The next query
        // overwrites it.
        callbacks.m_reply = callbacks.m_host.query(HostAction{action}, text);
        return callbacks.m_reply.c_str();
    }

    Host& m_host;
    std::string m_reply;
};

} // namespace ravok
