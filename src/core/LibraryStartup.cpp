/*
 * Runs the library's start-up steps in table order and remembers those that completed, so that
 * shut-down or a failed start undoes exactly these. All four public functions share one state
 * behind one mutex. The mutex is held while the steps run and is not recursive, so a start or stop
 * function must not call back into these functions on the same thread.
 */
#include "core/LibraryStartup.h"

#include "boletos/UDeDadosParaJSON.h"
#include "boletos/blBancoRegistro.h"
#include "core/CorePackageStandIns.h"
#include "core/LibraryObjects.h"
#include "platform/base/FormatSettings.h"
#include "services/freight_payment/FreightPaymentBinding.h"
#include "services/registered_only/RegisteredOnlyServices.h"
#include "services/transport_management/CargasBinding.h"
#include "services/transport_management/FiscalBindings.h"
#include "services/trip_monitoring/TripMonitoringBinding.h"

#include <mutex>
#include <vector>

namespace plant {

namespace {

void setShortDateFormat() {
    platform::formatSettings().shortDateFormat = QStringLiteral("dd/mm/yyyy");
}

// The ordered start-up table: the registrations of the subsystems (SOAP bindings, bank
// classes, column maps, the label lock), then the library's own block (the six library-wide
// objects, the short date format). Shut-down runs the stops in the same order.
std::vector<StartupStep> startupTable() {
    // Built anew for each start-up, which lets runLibraryStartup move the steps out of it. A null
    // stop means that shut-down has nothing to undo for that step.
    return {
        {"soap: transport-management loads", &services::registerTransportManagementLoads,
         &services::finalizeTransportManagementLoads},
        {"soap: transport-management invoices", &services::registerTransportManagementInvoices,
         &services::finalizeTransportManagementInvoices},
        {"soap: transport-management transport documents",
         &services::registerTransportManagementTransportDocuments,
         &services::finalizeTransportManagementTransportDocuments},
        {"soap: transport-management manifests", &services::registerTransportManagementManifests,
         &services::finalizeTransportManagementManifests},
        {"soap: trip monitoring", &services::registerTripMonitoring, &services::finalizeTripMonitoring},
        {"soap: freight payment", &services::registerFreightPayment, &services::finalizeFreightPayment},
        {"soap: document-style outside services", &services::registerDocumentStyleServices,
         &services::finalizeDocumentStyleServices},
        {"soap: rpc-style outside services", &services::registerRpcStyleServices,
         &services::finalizeRpcStyleServices},
        {"bank classes", &boletos::registerBankClasses, nullptr},
        {"column maps", &boletos::BuildColumnMaps, &boletos::FreeColumnMaps},
        {"plant database stand-ins: core packages", &RegisterCorePackageStandIns, nullptr},
        {"library-wide objects", &StartLibraryObjects, &StopLibraryObjects},
        {"short date format", &setShortDateFormat, nullptr},
    };
}

struct StartupState {
    std::mutex mutex;
    bool started = false;
    std::vector<StartupStep> ran;
};

StartupState& state() {
    // Made on first use, so it exists even when a load-time constructor calls in before this
    // file's other static objects would be ready.
    static StartupState s;
    return s;
}

void stopSteps(StartupState& s) {
    // Goes forward through the list, not in reverse: a stop must not rely on something that an
    // earlier step's stop has already released.
    for (auto& step : s.ran)
        if (step.stop)
            step.stop();
    s.ran.clear();
    s.started = false;
}

} // namespace

void runLibraryStartup() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    if (s.started)
        return;
    try {
        for (auto& step : startupTable()) {
            if (step.start)
                step.start();
            // Recorded only after start returned. If the third step throws, the first two are
            // stopped and the third is not, so a start that fails must clean up after itself.
            s.ran.push_back(std::move(step));
        }
    } catch (...) {
        // A failed start-up is undone, so that the next attempt starts from the beginning.
        stopSteps(s);
        throw;
    }
    s.started = true;
}

void runLibraryShutdown() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    // Clearing the started flag as well lets a later runLibraryStartup run the whole table again.
    stopSteps(s);
}

bool libraryStarted() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    return s.started;
}

QStringList startedSteps() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    QStringList names;
    for (const auto& step : s.ran)
        names << QString::fromLatin1(step.name);
    return names;
}

} // namespace plant
