/*
 * Puts each test on a registration made under a fixed host: SetUp withdraws the binding, overrides
 * the host setting and registers again, and TearDown does the same with the host it saved. The
 * lookups turn an XML name into an index of the model, which a test then passes to types() to
 * reach the class or array description. The registries are reached through global accessors, so a
 * test that changes them has to leave the binding registered for the next one.
 */
#pragma once

#include "platform/soap/InvokeRegistry.h"
#include "platform/soap/ModelTypes.h"
#include "platform/soap/RemotableTypeRegistry.h"
#include "platform/soap/SoapSettings.h"
#include "services/trip_monitoring/TripMonitoringBinding.h"
#include "services/trip_monitoring/TripMonitoringModel.h"

#include <gtest/gtest.h>

// Registers the trip-monitoring binding afresh under a chosen host, and gives the model's
// descriptions by name.
class TripMonitoringTest : public ::testing::Test {
protected:
    static constexpr const char* kHost = "http://monitor.example:8080";
    // Spelled out in full, not composed from kHost, so the two constants have to change together.
    static constexpr const char* kNamespace = "http://monitor.example:8080/sivirafull/Service.asmx";

    void SetUp() override {
        previousHost_ = platform::SoapSettings::value(platform::SoapSetting::TripMonitoringHost);
        plant::services::unregisterTripMonitoring();
        // The override has to come before the registration, because the namespace the tests expect
        // begins with this host.
        platform::SoapSettings::override(platform::SoapSetting::TripMonitoringHost,
                                         QString::fromLatin1(kHost));
        plant::services::registerTripMonitoring();
    }

    void TearDown() override {
        plant::services::unregisterTripMonitoring();
        platform::SoapSettings::override(platform::SoapSetting::TripMonitoringHost, previousHost_);
        plant::services::registerTripMonitoring();
    }

    static const platform::DataModel& model() { return plant::services::tripMonitoringModel(); }
    static const platform::ModelTypes& types() { return platform::ModelTypes::of(model()); }

    // Index of the first contract of that XML name.
    static int contract(const char* xmlName) {
        for (std::size_t i = 0; i < model().contracts.size(); ++i)
            if (QLatin1String(model().contracts[i].xmlName) == QLatin1String(xmlName))
                return static_cast<int>(i);
        // A missing name fails the test but does not stop it: the caller goes on with index 0, so
        // later mismatches may only follow from this one.
        ADD_FAILURE() << "no contract " << xmlName;
        return 0;
    }

    // Counts in model().arrays, so the index fits types().array() and elementArray(), not the
    // class lookups.
    static int array(const char* xmlName) {
        for (std::size_t i = 0; i < model().arrays.size(); ++i)
            if (QLatin1String(model().arrays[i].xmlName) == QLatin1String(xmlName))
                return static_cast<int>(i);
        ADD_FAILURE() << "no array " << xmlName;
        return 0;
    }

    static const platform::InterfaceInfo* portType(int index) {
        // The order is that of PortTypeIndex in the registration tests; an index outside 0 to 2 is
        // not caught.
        static const char* const names[] = {"SiviraFullWebServiceSoap", "SiviraFullWebServiceHttpGet",
                                            "SiviraFullWebServiceHttpPost"};
        return plant::services::tripMonitoringInterface(QLatin1String(names[index]));
    }

    // The namespace in which the service's port types are registered.
    static QString serviceNamespace(const platform::DataModel&) {
        return platform::InvRegistry().GetInterfaceEntry(portType(0))->nameSpace;
    }

    // Returns copies, so a list taken earlier keeps its contents when the binding is registered
    // again.
    static std::vector<platform::TypeEntry> serviceEntries() {
        std::vector<platform::TypeEntry> list;
        for (const auto& e : platform::RemClassRegistry().entries())
            if (e.uri == QLatin1String(kNamespace))
                list.push_back(e);
        return list;
    }

private:
    QString previousHost_;
};
