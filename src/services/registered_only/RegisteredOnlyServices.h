#pragma once

#include "platform/soap/TypeInfo.h"

#include <QString>

namespace plant::services {

// Outside services of which the library only registers the port types (and the types their
// answers need), without method or parameter information.
//
// Document style: the traceability upload LeitorCarnesWS, the invoice-data lookup
// InvoiceCareServicesSoap (with its result types ObterDadosNFeResult and ObterListagemNFeResult)
// and the route planning VisiLog_Rotas_PRO_WSSoap, registered in that order.
void registerDocumentStyleServices();
// Rpc style: the postal-code lookup IQJWCep (with CepStruct and CepStructArray), the
// received-invoice lookup IQJW (with NFeStruct and NFeStructArray) and the cargo-insurance
// endorsement ATMWebSvrPortType, registered in that order.
void registerRpcStyleServices();

// Each register function runs once per load; later calls return at once. The counterparts at
// unload restore the guard only: the registrations stay.
void finalizeDocumentStyleServices();
void finalizeRpcStyleServices();
// Remove the registrations and restore the guard, so that tests and tools can register again.
void unregisterDocumentStyleServices();
void unregisterRpcStyleServices();

// The type description of a port type of the unit by name; null for any other name.
const platform::InterfaceInfo* documentStyleInterface(const QString& portTypeName);
const platform::InterfaceInfo* rpcStyleInterface(const QString& portTypeName);

} // namespace plant::services
