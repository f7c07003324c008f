#include "library/LibraryStartup.h"

#include "boletos/UDeDadosParaJSON.h"
#include "boletos/blBancoRegistro.h"
#include "core/DataBaseAlias.h"
#include "devices/U_GeraEtiquetaProducao.h"
#include "library/LibraryObjects.h"
#include "plant/PlantStandIns.h"
#include "platform/base/FormatSettings.h"
#include "platform/data/Query.h"
#include "services/freight_payment/FreightPaymentBinding.h"
#include "services/registered_only/RegisteredOnlyServices.h"
#include "services/transport_management/CargasBinding.h"
#include "services/transport_management/FiscalBindings.h"
#include "services/trip_monitoring/TripMonitoringBinding.h"

#include <cxxabi.h>
#include <mutex>
#include <vector>

extern "C" void* __dso_handle;

namespace plant {

namespace {

void setShortDateFormat() {
    platform::formatSettings().shortDateFormat = QStringLiteral("dd/mm/yyyy");
}

void setDefaultDatabase() {
    platform::Query::SetDefaultDatabaseName(kDataBase);
}

// The units' start-ups, in order: the registrations of the SOAP bindings, the bank classes,
// the column maps, the plant database's package stand-ins, the label lock. The unload runs the
// stops in the same order.
std::vector<StartupStep> unitTable() {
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
        {"plant database stand-ins", &RegisterPlantStandIns, nullptr},
        {"label lock", &CriaSecaoImpressao, nullptr},
    };
}

// The library's own block: the alias queries name by default, the six library-wide objects,
// the short date format. LibExit runs the stops in the same order.
std::vector<StartupStep> ownTable() {
    return {
        {"library database alias", &setDefaultDatabase, nullptr},
        {"label jobs", nullptr, &AguardaEtiquetas},
        {"library-wide objects", &StartLibraryObjects, &StopLibraryObjects},
        {"short date format", &setShortDateFormat, nullptr},
    };
}

struct StartupState {
    std::mutex mutex;
    std::vector<StartupStep> units; // ran and not undone
    std::vector<StartupStep> own;
    bool unitsStarted = false;
    bool started = false;
};

// Made by the first start and freed by the unload, never by a static destructor.
constinit StartupState* current = nullptr;
constinit bool unloaded = false;
constinit bool unloadRegisteredAfterStart = false;
constinit bool unloadRegisteredAfterObjects = false;

StartupState& state() {
    if (!current)
        current = new StartupState;
    return *current;
}

void stopSteps(std::vector<StartupStep>& ran) {
    for (auto& step : ran)
        if (step.stop)
            step.stop();
    ran.clear();
}

// Runs a table's steps, keeping those that ran in Ran. On failure the steps of this call are
// undone and the error propagates.
void runSteps(std::vector<StartupStep> table, std::vector<StartupStep>& ran) {
    const std::size_t before = ran.size();
    try {
        for (auto& step : table) {
            if (step.start)
                step.start();
            ran.push_back(std::move(step));
        }
    } catch (...) {
        std::vector<StartupStep> thisCall(std::make_move_iterator(ran.begin() + before),
                                          std::make_move_iterator(ran.end()));
        ran.resize(before);
        stopSteps(thisCall);
        throw;
    }
}

void unloadAtExit(void*) {
    runLibraryUnload();
}

// A process that ends without unloading the library destroys the library's static objects
// through the exit handlers, in the reverse order of their registration, before it runs the
// library's unload routine. The unload is therefore also registered as an exit handler of the
// library, after the start-up has made the static objects its stops use: it then runs before
// they are destroyed. Only the first run does work.
void registerUnloadAtExit() {
    __cxxabiv1::__cxa_atexit(&unloadAtExit, nullptr, &__dso_handle);
}

} // namespace

void keepUnloadBeforeStaticDestructors() {
    if (!unloadRegisteredAfterObjects && LibraryObjectsCreated()) {
        unloadRegisteredAfterObjects = true;
        registerUnloadAtExit();
    }
}

void runLibraryStartup() {
    if (unloaded)
        return;
    auto& s = state();
    std::lock_guard lock(s.mutex);
    if (s.unitsStarted && s.started)
        return;
    const bool unitsThisCall = !s.unitsStarted;
    if (unitsThisCall) {
        runSteps(unitTable(), s.units);
        s.unitsStarted = true;
    }
    try {
        runSteps(ownTable(), s.own);
    } catch (...) {
        if (unitsThisCall) {
            stopSteps(s.units);
            s.unitsStarted = false;
        }
        throw;
    }
    s.started = true;
    if (!unloadRegisteredAfterStart) {
        unloadRegisteredAfterStart = true;
        registerUnloadAtExit();
    }
    keepUnloadBeforeStaticDestructors();
}

void runLibraryShutdown() {
    if (!current)
        return;
    auto& s = *current;
    std::lock_guard lock(s.mutex);
    stopSteps(s.own);
    s.started = false;
}

void runLibraryUnload() {
    if (unloaded)
        return;
    unloaded = true;
    if (current) {
        {
            std::lock_guard lock(current->mutex);
            stopSteps(current->own);
            stopSteps(current->units);
        }
        delete current;
        current = nullptr;
    }
    ForgetLibraryObjects();
}

bool libraryStarted() {
    if (!current)
        return false;
    std::lock_guard lock(current->mutex);
    return current->started;
}

QStringList startedSteps() {
    QStringList names;
    if (!current)
        return names;
    std::lock_guard lock(current->mutex);
    for (const auto* ran : {&current->units, &current->own})
        for (const auto& step : *ran)
            names << QString::fromLatin1(step.name);
    return names;
}

} // namespace plant
