/*
 * Dispatches calls to service methods that were registered under a pair of module and method name.
 * CallService runs the method, stores how the call ended in the service object and passes on the
 * reply; CheckServiceResult then reads that stored outcome. As there is one shared object, the
 * outcome must be fetched before the next call overwrites it.
 */
#include "platform/services/foreign_service.h"

#include <map>
#include <utility>

#include "platform/runtime/faults.h"

namespace platform {
namespace {

// Made on first use and never destroyed, like every table of the platform.
std::map<std::pair<B_String, B_String>, ServiceMethod>& registry() {
  static auto& table = *new std::map<std::pair<B_String, B_String>, ServiceMethod>;
  return table;
}

}  // namespace

void registerService(const B_String& module, const B_String& method, ServiceMethod implementation) {
  registry()[{module, method}] = std::move(implementation);
}

void forgetServices() { registry().clear(); }

}  // namespace platform

ExchangeTree IQ7ForeignService::CallService(const B_String& module, const B_String& method,
                                            const Z_ExchangeItemClass& request, WindowHandle parent,
                                            Z_Error& errors) {
  using namespace platform;
  const auto found = registry().find({module, method});
  const bool reachable = injectedStatus(Call::service) == 0 && found != registry().end();
  // The substitute answer has no reply, and its failure text sends it down the same path as a
  // service that failed by itself.
  ServiceAnswer answer =
      reachable ? found->second(request, parent)
                : ServiceAnswer{.failure = u"Der Dienst " + module + u" antwortet nicht."};
  completed_ = answer.failure.empty();
  // An answer's `done` is true by default, so a failed exchange has to be masked here.
  done_ = completed_ && answer.done;
  if (!completed_) errors.AddError(answer.failure);
  return std::move(answer.reply);
}

bool IQ7ForeignService::CheckServiceResult(ExchangeTree& /*reply*/, bool& done,
                                           Z_Error& /*errors*/) const {
  done = done_;
  return completed_;
}

IQ7ForeignService* ZGetQ7ForeignService() {
  static IQ7ForeignService service;
  return &service;
}
