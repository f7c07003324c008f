#pragma once

#include "platform/soap/TypeInfo.h"

#include <QString>

namespace plant::services {

// Registers the freight-payment port type WSTransacional and its three types in the invocation and
// remotable-type registries. Runs once per load from the library's ordered start-up; later calls
// return at once.
void registerFreightPayment();
// The counterpart at unload: restores the guard only; the registrations stay.
void finalizeFreightPayment();
// Removes the registrations and restores the guard, so that tests and tools can register again.
void unregisterFreightPayment();

// The type description of a port type of the service by name; null for any other name.
const platform::InterfaceInfo* freightPaymentInterface(const QString& portTypeName);

} // namespace plant::services
