#pragma once

#include "services/SoapBindings.h"

#include <QString>

namespace plant::services {

// Outside services of which the library only registers the port types (and the types their
// answers need), without method or parameter information. Each binding registers once per load
// from the library's ordered start-up (see SoapBindings.h for the three step functions).
//
// Document style: the traceability upload LeitorCarnesWS, the invoice-data lookup
// InvoiceCareServicesSoap (with its result types ObterDadosNFeResult and ObterListagemNFeResult)
// and the route planning VisiLog_Rotas_PRO_WSSoap, registered in that order.
platform::ModelBinding documentStyleBinding();
inline constexpr void (&registerDocumentStyleServices)() =
    registerSoapBinding<SoapBinding::DocumentStyleServices>;
inline constexpr void (&finalizeDocumentStyleServices)() =
    finalizeSoapBinding<SoapBinding::DocumentStyleServices>;
inline constexpr void (&unregisterDocumentStyleServices)() =
    unregisterSoapBinding<SoapBinding::DocumentStyleServices>;

// Rpc style: the postal-code lookup IQJWCep (with CepStruct and CepStructArray), the
// received-invoice lookup IQJW (with NFeStruct and NFeStructArray) and the cargo-insurance
// endorsement ATMWebSvrPortType, registered in that order.
platform::ModelBinding rpcStyleBinding();
inline constexpr void (&registerRpcStyleServices)() = registerSoapBinding<SoapBinding::RpcStyleServices>;
inline constexpr void (&finalizeRpcStyleServices)() = finalizeSoapBinding<SoapBinding::RpcStyleServices>;
inline constexpr void (&unregisterRpcStyleServices)() = unregisterSoapBinding<SoapBinding::RpcStyleServices>;

// The type description of a port type of the binding by name; null for any other name.
inline const platform::InterfaceInfo* documentStyleInterface(const QString& portTypeName) {
    return soapBinding(SoapBinding::DocumentStyleServices).interfaceNamed(portTypeName);
}

inline const platform::InterfaceInfo* rpcStyleInterface(const QString& portTypeName) {
    return soapBinding(SoapBinding::RpcStyleServices).interfaceNamed(portTypeName);
}

} // namespace plant::services
