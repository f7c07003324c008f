#pragma once

#include <QString>

namespace platform {

// Namespace URIs of outside services that stand on no base URI of the transport-management
// service (SoapSettings) and whose host part is the outside vendor's. Each is a setting named by a
// key, read once on first use from:
//
//   1. the defaults below;
//   2. the ini file named by the environment variable PLANT_SOAP_SETTINGS, section [soap], the key
//      of the setting;
//   3. the environment variable of the setting.
//
// A later source wins over an earlier one; an empty or absent value leaves the earlier one.
//
// Settings (key, environment variable, default):
//   TraceabilityNamespace  PLANT_SOAP_TRACEABILITY_NS  "http://tempuri.org/"
//     namespace of the meat-traceability upload service; an http URI ending in "/". The default
//     is the placeholder namespace: set the one the traceability vendor publishes.
class OutsideServiceSettings {
public:
    // The value in force of a setting; empty for an unknown key.
    static QString namespaceUri(const QString& key);
    static QString defaultNamespaceUri(const QString& key);
    // Reads the sources again (the environment may have changed).
    static void reload();
    // Puts a value in force for a known key, for tools that print registrations under chosen URIs.
    static void override(const QString& key, const QString& uri);
};

} // namespace platform
