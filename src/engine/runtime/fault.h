#pragma once

#include <functional>
#include <string>
#include <typeinfo>

namespace engine {

// Logs the exception being handled as one that ended a step of `culprit`.
void ReportFault(const std::type_info& culprit);

// Hears of every such exception as well. Tests use it to fail, so that the net never hides a fault.
void SetFaultObserver(std::function<void(const std::string&)> observer);

}  // namespace engine
