#pragma once

#include <string>

#include "toolkit/host/host_action.h"

namespace ravok {

/// The program that embeds the library, as the toolkit sees it. Install one with `KZUtils::setHost`.
class Host {
public:
    virtual ~Host() = default;

    /// A request that needs no answer.
    virtual void call(HostAction action, const std::string& text) = 0;
    /// A request that the host answers through `KZUtils::onHostResult`, at once or later.
    virtual void callForResult(HostAction action, int value, const std::string& text) = 0;
    /// A question that the host answers at once.
    virtual std::string query(HostAction action, const std::string& text) = 0;
};

} // namespace ravok
