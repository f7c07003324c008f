// Prints the SOAP registrations that the library makes at load, both registries, as
// tab-separated lines in registration order. See usage() for the line formats.
#include "platform/soap/InvokeRegistry.h"
#include "platform/soap/Remotable.h"
#include "platform/soap/RemotableTypeRegistry.h"
#include "platform/soap/SoapSettings.h"
#include "services/freight_payment/FreightPaymentBinding.h"
#include "services/registered_only/RegisteredOnlyServices.h"
#include "services/transport_management/CargasBinding.h"
#include "services/transport_management/FiscalBindings.h"
#include "services/trip_monitoring/TripMonitoringBinding.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdio>
#include <cstring>

using namespace platform;

namespace {

// Printed for --help and after a bad argument. It is also the description of the line formats, so
// a change to the fields written by printPortTypes() or printTypeEntry() has to be made here too.
const char* const kUsage = R"(usage: soap_registry_listing [options]

Registers the library's SOAP bindings under the base URIs given (the settings in force for
those not given) and prints the invocation registry and then the remotable-type registry, one
tab-separated line per item, in registration order. An empty text is an empty field. The
bindings are registered in the order the library registers them at load. Without --port the
four transport-management port types are listed (ICargas, INFe, ICTe, IMDFe) and the library's
other outside services are left out. --port names the port types to list instead: the binding
that registers each is registered (with the other port types of its binding, whose lines are
left out), in the library's order.

Options:
  --port NAME           list port type NAME (repeatable; any port type the library registers)
  --service-ns URI      the service namespace
  --contract-root URI   the data-contract root
  --arrays-ns URI       the arrays namespace
  --message-ns URI      the message namespace
  --help                this text

Lines of the invocation registry (per port type, its operations, each followed by its
registered parameters and result):
  port   <name> <namespace> <encoding> <default SOAPAction pattern, or -> <invoke options, or ->
  op     <port> <operation> <return-name text> <flags>
  param  <port> <operation> <parameter> <namespace text> <flags>

Lines of the remotable-type registry (per type entry, followed by its own elem, enum and prop
lines; the XML Schema types the registry knows from the start are not listed):
  type   <uri> <xml name> <class|element|array|enum> <Name> <ExtName>
  elem   <uri> <xml name> <position> <element> <type word> <flags>
  enum   <uri> <xml name> <position> <value name>
  prop   <uri> <xml name> <property> <external text>

"class" is a type class (it declares the elements), "element" its element class. Positions
count from 1, elements in wire order, values in declaration order. The type word of an element
is one of string, int, long, short, byte, boolean, double, decimal, date-time, variant,
xml-document, or
contract:<xml name>, array:<xml name>, enumeration:<xml name> of the type it holds. Flags are
the decimal sum of the element-flag bits (1 optional, 2 unbounded, 4 nillable, 8 unqualified,
128 reference to a schema element).
)";

// An empty text leaves two tabs side by side, so later fields keep their column. Fields are not
// escaped: a tab or line break inside one would shift the columns.
void line(const QStringList& fields) {
    std::fputs(fields.join(QLatin1Char('\t')).toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
}

// For Contract, Enumeration and Array the word is only the prefix that typeWord() completes with a
// name.
QString scalarWord(ValueKind kind) {
    switch (kind) {
    case ValueKind::String:
        return QStringLiteral("string");
    case ValueKind::Int:
        return QStringLiteral("int");
    case ValueKind::Long:
        return QStringLiteral("long");
    case ValueKind::Short:
        return QStringLiteral("short");
    case ValueKind::Byte:
        return QStringLiteral("byte");
    case ValueKind::Boolean:
        return QStringLiteral("boolean");
    case ValueKind::Double:
        return QStringLiteral("double");
    case ValueKind::Decimal:
        return QStringLiteral("decimal");
    case ValueKind::DateTime:
        return QStringLiteral("date-time");
    case ValueKind::Variant:
        return QStringLiteral("variant");
    case ValueKind::Contract:
        return QStringLiteral("contract");
    case ValueKind::Enumeration:
        return QStringLiteral("enumeration");
    case ValueKind::Array:
        return QStringLiteral("array");
    case ValueKind::XmlDocument:
        return QStringLiteral("xml-document");
    }
    // Reached only by a value that has no case above. As the switch has no default label,
    // compilers can warn when a kind is added to ValueKind and not here.
    return QString();
}

// A String gives just "string", while a Contract whose type is registered under the XML name Item
// gives "contract:Item".
QString typeWord(const ValueType& type) {
    const QString word = scalarWord(type.kind);
    if (type.kind != ValueKind::Contract && type.kind != ValueKind::Array &&
        type.kind != ValueKind::Enumeration)
        return word;
    // ClassToURI fills both by reference. Only the name goes into the word; the uri is dropped.
    QString uri, xmlName;
    RemClassRegistry().ClassToURI(type.ref, uri, xmlName);
    return word + QLatin1Char(':') + xmlName;
}

// A class counts as "class" only when its direct parent is TRemotable, compared by the address of
// the class info; one derived further down is an "element". The cast to ClassInfo relies on the
// kind having been checked by the switch.
QString entryKind(const TypeEntry& e) {
    switch (e.info->kind) {
    case TypeInfo::Kind::Class:
        return static_cast<const ClassInfo*>(e.info)->parent == TRemotable::staticClassInfo()
                   ? QStringLiteral("class")
                   : QStringLiteral("element");
    case TypeInfo::Kind::Array:
        return QStringLiteral("array");
    case TypeInfo::Kind::Enumeration:
        return QStringLiteral("enum");
    default:
        return QStringLiteral("simple");
    }
}

// Whether the lines of a port type are printed (see kBindings below).
bool portListed(const QString& name);

void printPortTypes() {
    for (const auto& port : InvRegistry().entries()) {
        // Registering a binding brings in all of its port types, so those that were not asked for
        // are still in the registry and have to be passed over here.
        if (!portListed(port.name))
            continue;
        // Only ioDocument is looked for; a port with other options and without this one also shows
        // "-".
        QString options = port.invokeOptions.contains(TIntfInvokeOption::ioDocument)
                              ? QStringLiteral("ioDocument")
                              : QStringLiteral("-");
        // The flag decides, not the text: a default SOAPAction registered as empty text prints an
        // empty field, and only a port without one prints "-".
        line({QStringLiteral("port"), port.name, port.nameSpace, port.wsdlEncoding,
              port.hasDefaultSOAPAction ? port.defaultSOAPAction : QStringLiteral("-"), options});
        for (const auto& op : port.operations) {
            line(
                {QStringLiteral("op"), port.name, op.internalName, op.returnName, QString::number(op.flags)});
            for (const auto& p : op.params)
                line({QStringLiteral("param"), port.name, op.internalName, p.internalName, p.namespaceText,
                      QString::number(p.flags)});
        }
    }
}

// The kind held in e.info decides which cast is valid, so the elem and enum lines are written
// under their own checks. Positions are the index plus one: props[0] is printed as 1. An element
// that is optional (1) and nillable (4) shows flags 5.
void printTypeEntry(const TypeEntry& e) {
    const QString xml = e.xmlName();
    line({QStringLiteral("type"), e.uri, xml, entryKind(e), e.name, e.extName});
    if (e.info->kind == TypeInfo::Kind::Class) {
        const auto& props = static_cast<const ClassInfo*>(e.info)->props;
        for (std::size_t i = 0; i < props.size(); ++i)
            line({QStringLiteral("elem"), e.uri, xml, QString::number(i + 1), props[i].name,
                  typeWord(props[i].type), QString::number(props[i].flags)});
    } else if (e.info->kind == TypeInfo::Kind::Enumeration) {
        const auto& values = static_cast<const EnumInfo*>(e.info)->values;
        for (qsizetype i = 0; i < values.size(); ++i)
            line({QStringLiteral("enum"), e.uri, xml, QString::number(i + 1), values[i]});
    }
    // Outside the kind checks, so an entry of whatever kind gets a line for each renamed property
    // it has.
    for (const auto& [internal, external] : e.propNames)
        line({QStringLiteral("prop"), e.uri, xml, internal, external});
}

// The port types of one binding, registered together by its start-up step.
using PortNames = std::array<const char*, 3>;

// Ties the port types of a binding to the functions that register and unregister them as a unit.
// Bindings with fewer than three ports leave the remaining array slots null, which hasPort() has
// to skip before comparing.
struct Binding {
    PortNames ports;
    bool listedByDefault;
    void (*registerOnce)();
    void (*unregister)();
};

// In the order of the library's start-up.
const Binding kBindings[] = {
    {{"ICargas"},
     true,
     &plant::services::registerTransportManagementLoads,
     &plant::services::unregisterTransportManagementLoads},
    {{"INFe"},
     true,
     &plant::services::registerTransportManagementInvoices,
     &plant::services::unregisterTransportManagementInvoices},
    {{"ICTe"},
     true,
     &plant::services::registerTransportManagementTransportDocuments,
     &plant::services::unregisterTransportManagementTransportDocuments},
    {{"IMDFe"},
     true,
     &plant::services::registerTransportManagementManifests,
     &plant::services::unregisterTransportManagementManifests},
    {{"SiviraFullWebServiceSoap", "SiviraFullWebServiceHttpGet", "SiviraFullWebServiceHttpPost"},
     false,
     &plant::services::registerTripMonitoring,
     &plant::services::unregisterTripMonitoring},
    {{"WSTransacional"},
     false,
     &plant::services::registerFreightPayment,
     &plant::services::unregisterFreightPayment},
    {{"LeitorCarnesWS", "InvoiceCareServicesSoap", "VisiLog_Rotas_PRO_WSSoap"},
     false,
     &plant::services::registerDocumentStyleServices,
     &plant::services::unregisterDocumentStyleServices},
    {{"IQJWCep", "IQJW", "ATMWebSvrPortType"},
     false,
     &plant::services::registerRpcStyleServices,
     &plant::services::unregisterRpcStyleServices},
};

// Ports chosen with --port; none chosen means the bindings listed by default.
QStringList gPorts;

bool hasPort(const Binding& b, const char* name) {
    for (const char* port : b.ports)
        if (port && std::strcmp(port, name) == 0)
            return true;
    return false;
}

// Decides whether a binding is registered, while portListed() decides whether a port is printed.
// With --port IQJW the whole binding of IQJWCep, IQJW and ATMWebSvrPortType is registered, but
// only IQJW gets port, op and param lines.
bool listed(const Binding& b) {
    if (gPorts.isEmpty())
        return b.listedByDefault;
    for (const QString& port : gPorts)
        if (hasPort(b, port.toLatin1().constData()))
            return true;
    return false;
}

bool portListed(const QString& name) {
    if (!gPorts.isEmpty())
        return gPorts.contains(name);
    for (const auto& b : kBindings)
        if (b.listedByDefault && hasPort(b, name.toLatin1().constData()))
            return true;
    return false;
}

// Whatever is registered by now was registered under the earlier base URIs and in full, so every
// binding is taken out before the chosen ones go in again. Walking kBindings rather than gPorts
// keeps the library's order: --port WSTransacional --port ICargas still registers ICargas first.
void registerBindings() {
    for (const auto& b : kBindings)
        b.unregister();
    for (const auto& b : kBindings)
        if (listed(b))
            b.registerOnce();
}

// Stores a name only after finding it in kBindings, so gPorts is empty exactly when no port was
// chosen, which listed() and portListed() take as the default selection. A name given twice is
// stored twice, without effect on the output.
bool choosePort(const char* name) {
    for (const auto& b : kBindings)
        if (hasPort(b, name)) {
            gPorts << QString::fromLatin1(name);
            return true;
        }
    return false;
}

// Starts from the URIs in force, so those without an option keep their value; an option given
// twice takes the last one.
bool applyOptions(int argc, char** argv) {
    SoapBaseUris uris = SoapSettings::baseUris();
    // Maps each option to the member of SoapBaseUris it sets, through a pointer to member, so
    // another URI option needs just one more row.
    const struct {
        const char* option;
        QString SoapBaseUris::*field;
    } options[] = {{"--service-ns", &SoapBaseUris::serviceNamespace},
                   {"--contract-root", &SoapBaseUris::contractRoot},
                   {"--arrays-ns", &SoapBaseUris::arraysNamespace},
                   {"--message-ns", &SoapBaseUris::messageNamespace}};
    for (int i = 1; i < argc; ++i) {
        // The bound is tested before ++i reads the name. For --port INFe, i moves from 1 to 2 here
        // and the loop then goes on at 3. With an unknown name i has moved as well, so the message
        // below shows the name and not --port.
        bool known = std::strcmp(argv[i], "--port") == 0 && i + 1 < argc && choosePort(argv[++i]);
        for (const auto& o : options) {
            if (std::strcmp(argv[i], o.option) == 0 && i + 1 < argc) {
                uris.*o.field = QString::fromLocal8Bit(argv[++i]);
                known = true;
            }
        }
        if (!known) {
            std::fprintf(stderr, "soap_registry_listing: unknown or incomplete option %s\n%s", argv[i],
                         kUsage);
            return false;
        }
    }
    // Reached only when all arguments were understood, so a bad command line leaves the settings
    // as they were.
    SoapSettings::override(uris);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // Looked for in a pass of its own, so --help works anywhere on the command line, even after an
    // argument that applyOptions() would reject.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--help") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        }
    if (!applyOptions(argc, argv))
        return 2;
    // Must follow applyOptions(), which sets both the base URIs and the port choice that the
    // registration depends on, and must come before the printing, which only reads the two
    // registries.
    registerBindings();
    printPortTypes();
    // Type entries are not filtered by port: with --port the types of the other ports in the same
    // binding are printed too.
    for (const auto& e : RemClassRegistry().entries())
        printTypeEntry(e);
    return 0;
}
