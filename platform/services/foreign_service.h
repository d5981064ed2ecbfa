// Calls to the suite's sibling services.
#pragma once

#include <functional>
#include <memory>

#include "platform/screen/ZLayer.h"
#include "platform/services/Z_Error.h"
#include "platform/services/exchange.h"

using ExchangeTree = std::unique_ptr<Z_ExchangeItemClass>;

class IQ7ForeignService {
 public:
  // Runs the method and returns its reply, which may be null. `parent` is the window under which
  // the service shows what it shows. A service that is not registered is a failed exchange.
  ExchangeTree CallService(const B_String& module, const B_String& method,
                           const Z_ExchangeItemClass& request, WindowHandle parent,
                           Z_Error& errors);

  // Whether the last call completed; when it did not, `errors` holds the reasons. `done` tells
  // whether the service delivered a result. The reply may be replaced.
  bool CheckServiceResult(ExchangeTree& reply, bool& done, Z_Error& errors) const;

 private:
  bool completed_ = false;
  bool done_ = false;
};

IQ7ForeignService* ZGetQ7ForeignService();

namespace platform {

struct ServiceAnswer {
  ExchangeTree reply{};
  bool done = true;    // false when there is no result, as after a cancel
  B_String failure{};  // when not empty, the exchange failed with this message
};

using ServiceMethod =
    std::function<ServiceAnswer(const Z_ExchangeItemClass& request, WindowHandle parent)>;

// Registers a method in place of any earlier one of its name.
void registerService(const B_String& module, const B_String& method, ServiceMethod implementation);
void forgetServices();

}  // namespace platform
