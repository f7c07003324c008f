#include "services/freight_payment/FreightPaymentModel.h"

namespace plant::services {

namespace {

using platform::ValueKind;
namespace xo = platform::xo;

constexpr std::uint8_t kOptionalUnqualified = xo::Optional | xo::Unqualified;

constexpr int kRequest = 0;
constexpr int kField = 1;
constexpr int kResponse = 0;

constexpr platform::ServiceElement kElements[] = {
    {"context", ValueKind::String, -1, kOptionalUnqualified},
    {"fields", ValueKind::Array, kResponse, xo::Optional | xo::Unbounded | xo::Nillable | xo::Unqualified},
    {"key", ValueKind::String, -1, kOptionalUnqualified},
    {"value", ValueKind::String, -1, kOptionalUnqualified},
};

constexpr platform::ServiceContract kContracts[] = {
    {"requestTO", 0, 2, false},
    {"fieldTO", 2, 2, false},
};

constexpr platform::ServiceArray kArrays[] = {
    {"responseTO", kField, "fields", false},
};

constexpr platform::ServiceParam kParams[] = {
    {"arg0", ValueKind::Contract, kRequest},
};

constexpr platform::ServiceOperation kOperations[] = {
    {"execute", 0, 1, ValueKind::Array, kResponse},
};

constexpr platform::ServiceRegistration kRegistrations[] = {
    {"execute", nullptr, "[ReturnName=\"return\"]", kOptionalUnqualified},
    {"execute", "arg0", "", xo::Unqualified},
    {"execute", "return", "[ArrayItemName=\"fields\"]", xo::Unqualified},
};

constexpr platform::ServicePortType kPortTypes[] = {
    {"WSTransacional", "WSTransacional", "", nullptr, true, false, kOperations, kParams, kRegistrations},
};

} // namespace

const platform::ServiceModel& freightPaymentModel() {
    static const platform::ServiceModel model{
        platform::SoapService::FreightPayment, "", kContracts, kElements, kArrays, kPortTypes};
    return model;
}

} // namespace plant::services
