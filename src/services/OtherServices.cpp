/*
 * Withdraws four groups of service registrations by calling each group's own unregister function
 * in turn, and keeps no state itself.
 */
#include "services/OtherServices.h"

#include "services/freight_payment/FreightPaymentBinding.h"
#include "services/registered_only/RegisteredOnlyServices.h"
#include "services/trip_monitoring/TripMonitoringBinding.h"

namespace plant::services {

void unregisterOtherServices() {
    unregisterTripMonitoring();
    unregisterFreightPayment();
    unregisterDocumentStyleServices();
    unregisterRpcStyleServices();
}

} // namespace plant::services
