#include "services/freight_payment/FreightPaymentModel.h"

namespace plant::services {

namespace {

using platform::ItemName;
using platform::OperationInfo;
using platform::TypeForms;
using platform::ValueKind;
namespace flags = platform::flags;

// The service's one namespace: the host setting alone.
constexpr std::uint16_t kService = 0;
constexpr platform::ModelArea kAreas[] = {{"", platform::SoapSetting::FreightPaymentHost}};

constexpr std::uint8_t kNoBindings = 0;

constexpr int kRequest = 0;
constexpr int kField = 1;
constexpr int kResponse = 0;

constexpr platform::ModelElement kElements[] = {
    {"context", ValueKind::String, -1, flags::OptionalUnqualified},
    {"fields", ValueKind::Array, kResponse, flags::OptionalUnboundedNillableUnqualified},
    {"key", ValueKind::String, -1, flags::OptionalUnqualified},
    {"value", ValueKind::String, -1, flags::OptionalUnqualified},
};

constexpr platform::ModelContract kContracts[] = {
    {kService, "requestTO", "requestTO", 0, 2, kNoBindings, TypeForms::One},
    {kService, "fieldTO", "fieldTO", 2, 2, kNoBindings, TypeForms::One},
};

// The array elements of the answer name their items "fields", not after the item type.
constexpr platform::ModelArray kArrays[] = {
    {kService, "responseTO", "responseTO", ValueKind::Contract, kField, kNoBindings, ItemName::Given,
     "fields", TypeForms::One},
};

constexpr platform::ModelParam kParams[] = {
    {"arg0", ValueKind::Contract, kRequest, flags::NotRegistered},
};

constexpr platform::ModelOperation kOperations[] = {
    {"execute", 0, 1, ValueKind::Array, kResponse},
};

// The operation information as the service publishes it, not by the transport-management
// conventions.
constexpr platform::ModelRegistration kRegistrations[] = {
    {"execute", nullptr, "[ReturnName=\"return\"]", flags::OptionalUnqualified},
    {"execute", "arg0", "", flags::Unqualified},
    {"execute", "return", "[ArrayItemName=\"fields\"]", flags::Unqualified},
};

// name, unit, encoding, action pattern, document, operation and result flags (unused), operations,
// parameters, namespace area, action is whole, operation information, element forms, registrations.
constexpr platform::ModelPortType kWSTransacional{"WSTransacional",
                                                  "WSTransacional",
                                                  "",
                                                  "",
                                                  true,
                                                  flags::None,
                                                  flags::None,
                                                  kOperations,
                                                  kParams,
                                                  kService,
                                                  true,
                                                  OperationInfo::Given,
                                                  false,
                                                  kRegistrations};

constexpr const platform::ModelPortType* kPortTypes[] = {&kWSTransacional};

constexpr platform::DataModel kModel{kAreas, kContracts, kElements, kArrays, {}, {}};

} // namespace

const platform::DataModel& freightPaymentModel() {
    return kModel;
}

platform::ModelBinding freightPaymentBinding() {
    return {kModel, kPortTypes, platform::TypeScope::WholeModel};
}

} // namespace plant::services
