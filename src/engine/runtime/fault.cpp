/*
 * Turns the exception being handled into a message that starts with the culprit's type name, logs
 * it as an error, then hands the same text to the observer if one is set.
 */
#include "engine/runtime/fault.h"

#include <exception>

#include "engine/runtime/log.h"
#include "engine/runtime/type_name.h"

namespace engine {
namespace {

std::function<void(const std::string&)> faultObserver;

std::string DescribeCurrentException() {
  try {
    // Rethrowing is how the current exception's type is found. It needs one in flight: call this
    // only from within a catch block, or the program terminates.
    throw;
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "an unknown exception";
  }
}

}  // namespace

void ReportFault(const std::type_info& culprit) {
  const std::string message = TypeName(culprit) + ": " + DescribeCurrentException();
  Log(LogLevel::Error, message);
  if (faultObserver) faultObserver(message);
}

void SetFaultObserver(std::function<void(const std::string&)> observer) { faultObserver = std::move(observer); }

}  // namespace engine
