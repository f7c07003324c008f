/*
 * Runs the listing program with fixed namespace arguments and checks its tab-separated output,
 * where the first field gives the kind of line and the second a port type or a namespace. Two
 * tests read one cached run with all four bindings: one checks port order and operation totals,
 * the other compares runs of neighbouring lines with literal text. The last test starts a separate
 * run per port type and counts its lines by kind, using the same totals as the registry tests.
 */
#include "ListingProgram.h"

#include <QMap>

using namespace listing_program;

namespace {

// Options and their values alternate. Short made-up URIs let the expected lines be written as
// literals; the contract root ends with a slash because the area name follows it directly, as in
// kVev.
const QStringList kUris = {"--service-ns",    "urn:svc/",       "--contract-root",
                           "urn:dc/2004/07/", "--arrays-ns",    "urn:ar/2003/10/Serialization/Arrays",
                           "--message-ns",    "urn:msg/Message"};

const QString kVev = QStringLiteral("[Namespace=\"urn:dc/2004/07/VEV.WebService\"]");

// All four bindings, as the library registers them at load.
const ListingRun& listing() {
    // The function-local static is filled on the first call, so the program runs once however many
    // tests read it and in whatever order they run.
    static const ListingRun result = run(kUris);
    return result;
}

// Serves both as a filter for the lines of interest and as the expected port order, so the
// sequence of names matters.
const QStringList kPorts = {"ICargas", "INFe", "ICTe", "IMDFe"};

// Counts the lines by kind, of the transport-management port types and of the types in the
// namespaces given above (the library's other services are left out).
QMap<QString, int> lineKinds(const QStringList& lines) {
    QMap<QString, int> kinds;
    for (const auto& line : lines) {
        // value(1) yields an empty string for a line without a tab, where indexing would be out of
        // range. Field 0 can be indexed because split gives at least one field.
        const QStringList f = line.split(QLatin1Char('\t'));
        // Operation and port lines match by exact port name, type lines by the start of their
        // namespace. Changing a prefix in kUris means changing it here too.
        const bool ours = kPorts.contains(f.value(1)) || f.value(1).startsWith(QLatin1String("urn:dc/")) ||
                          f.value(1).startsWith(QLatin1String("urn:ar/")) ||
                          f.value(1).startsWith(QLatin1String("urn:msg/"));
        if (ours)
            ++kinds[f[0]];
    }
    return kinds;
}

// Looks up a block by its first line and compares as many following lines as the block has, so
// nothing may stand between them. Blocks must not be empty, and a first line that is not found
// ends the function, leaving the later blocks unchecked.
void expectBlocks(const QStringList& lines, std::initializer_list<QStringList> blocks) {
    for (const auto& block : blocks) {
        const qsizetype at = lines.indexOf(block.front());
        ASSERT_GE(at, 0) << block.front().toStdString();
        EXPECT_EQ(lines.mid(at, block.size()), block);
    }
}

TEST(FiscalRegistryListing, PortTypesInLoadOrderWithTheirOperations) {
    ASSERT_EQ(listing().exitCode, 0);
    QStringList ports;
    QMap<QString, int> operations;
    for (const auto& line : listing().lines) {
        const QStringList f = line.split(QLatin1Char('\t'));
        if (!kPorts.contains(f.value(1)))
            continue;
        if (f[0] == QLatin1String("port")) {
            ports << f[1];
            // The fields after the port name are the service namespace, the encoding, the default
            // action and the invoke option. For INFe the action reads
            // urn:svc/INFe/%operationName%.
            EXPECT_EQ(f.mid(2), (QStringList{"urn:svc/", "utf-8", "urn:svc/" + f[1] + "/%operationName%",
                                             "ioDocument"}));
        }
        if (f[0] == QLatin1String("op"))
            ++operations[f[1]];
    }
    EXPECT_EQ(ports, kPorts);
    // Comparing whole maps also fails when a port type has no operation lines, since its key would
    // then be missing.
    EXPECT_EQ(operations, (QMap<QString, int>{{"ICargas", 101}, {"INFe", 34}, {"ICTe", 42}, {"IMDFe", 11}}));
}

TEST(FiscalRegistryListing, OperationsOfTheFiscalPortTypes) {
    const QString carga =
        QStringLiteral("[Namespace=\"urn:dc/2004/07/Dominio.ObjetosDeValor.WebService.Carga\"]");
    const QString enumeradores =
        QStringLiteral("[Namespace=\"urn:dc/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores\"]");
    // An operation line is followed by its parameters, with the result last. Some blocks run on
    // into the next operation, which also fixes the order of operations: EnviarStreamImagemCanhoto
    // must come straight after BuscarNotasFiscaisVinculadas. The type line ends with an empty
    // field, so its trailing tab is part of the comparison.
    expectBlocks(
        listing().lines,
        {
            {tabbed({"op", "INFe", "BuscarNotasFiscaisVinculadas",
                     "[ReturnName=\"BuscarNotasFiscaisVinculadasResult\"]", "5"}),
             tabbed({"param", "INFe", "BuscarNotasFiscaisVinculadas", "chaveCTe", "", "4"}),
             tabbed({"param", "INFe", "BuscarNotasFiscaisVinculadas", "BuscarNotasFiscaisVinculadasResult",
                     kVev, "4"}),
             tabbed({"op", "INFe", "EnviarStreamImagemCanhoto",
                     "[ReturnName=\"EnviarStreamImagemCanhotoResult\"]", "5"}),
             tabbed({"param", "INFe", "EnviarStreamImagemCanhoto", "imagem",
                     "[Namespace=\"urn:msg/Message\"]", "0"})},
            {tabbed({"op", "INFe", "VincularNotaFiscal", "[ReturnName=\"VincularNotaFiscalResult\"]", "5"}),
             tabbed({"param", "INFe", "VincularNotaFiscal", "protocolo", carga, "4"}),
             tabbed({"param", "INFe", "VincularNotaFiscal", "listaNotasFiscaisChaves",
                     "[Namespace=\"urn:dc/2004/07/Dominio.ObjetosDeValor.Embarcador.NFe\", "
                     "ArrayItemName=\"NotaFiscalChave\"]",
                     "4"}),
             tabbed({"param", "INFe", "VincularNotaFiscal", "VincularNotaFiscalResult", kVev, "4"})},
            {tabbed({"op", "ICTe", "BuscarCTesTk", "[ReturnName=\"BuscarCTesTkResult\"]", "5"}),
             tabbed({"param", "ICTe", "BuscarCTesTk", "protocolo", carga, "4"}),
             tabbed({"param", "ICTe", "BuscarCTesTk", "tipoDocumentoRetorno", enumeradores, "0"}),
             tabbed({"param", "ICTe", "BuscarCTesTk", "token", "", "4"}),
             tabbed({"param", "ICTe", "BuscarCTesTk", "BuscarCTesTkResult", kVev, "4"})},
            {tabbed({"op", "ICTe", "ReemitirCTesRejeitados", "[ReturnName=\"ReemitirCTesRejeitadosResult\"]",
                     "5"}),
             tabbed({"param", "ICTe", "ReemitirCTesRejeitados", "ReemitirCTesRejeitadosResult", kVev, "4"}),
             tabbed({"op", "ICTe", "RetornarIntegracaoPagamento",
                     "[ReturnName=\"RetornarIntegracaoPagamentoResult\"]", "5"})},
            {tabbed({"op", "IMDFe", "AtualizarSituacaoMDFeAquaviario",
                     "[ReturnName=\"AtualizarSituacaoMDFeAquaviarioResult\"]", "5"}),
             tabbed({"param", "IMDFe", "AtualizarSituacaoMDFeAquaviario", "chaveMDFe", "", "4"}),
             tabbed({"param", "IMDFe", "AtualizarSituacaoMDFeAquaviario", "statusMDFe",
                     "[Namespace=\"urn:dc/2004/07/Dominio.Enumeradores\"]", "0"}),
             tabbed({"param", "IMDFe", "AtualizarSituacaoMDFeAquaviario", "protocolo", "", "4"}),
             tabbed({"param", "IMDFe", "AtualizarSituacaoMDFeAquaviario", "mensagemRetornoSefaz", "", "4"}),
             tabbed({"param", "IMDFe", "AtualizarSituacaoMDFeAquaviario", "motivo", "", "4"}),
             tabbed({"param", "IMDFe", "AtualizarSituacaoMDFeAquaviario",
                     "AtualizarSituacaoMDFeAquaviarioResult", kVev, "4"})},
            {tabbed({"type", "urn:msg/Message", "StreamBody", "array", "StreamBody", ""})},
        });
}

TEST(FiscalRegistryListing, OnePortTypeAloneListsItsOwnRegistrations) {
    // The type totals are kept as sums to show their origin. INFe has 30 arrays and 50
    // enumerations, giving 80, and 87 contracts with two classes each, giving 174, so 254 lines
    // are expected.
    const struct {
        const char* port;
        int operations;
        int typeLines; // arrays and enumerations, then type and element classes
        int propLines;
    } cases[] = {{"INFe", 34, 80 + 174, 32}, {"ICTe", 42, 111 + 238, 53}, {"IMDFe", 11, 49 + 94, 21}};
    for (const auto& c : cases) {
        const ListingRun alone = run(QStringList{"--port", c.port} + kUris);
        ASSERT_EQ(alone.exitCode, 0) << c.port;
        const auto kinds = lineKinds(alone.lines);
        // A single port line shows that the other three port types are absent from the run. value
        // gives 0 for a kind that did not occur, so a missing kind fails as a wrong count.
        EXPECT_EQ(kinds.value("port"), 1) << c.port;
        EXPECT_EQ(kinds.value("op"), c.operations) << c.port;
        EXPECT_EQ(kinds.value("type"), c.typeLines) << c.port;
        EXPECT_EQ(kinds.value("prop"), c.propLines) << c.port;
    }
    // A port name the program does not know must end with exit code 2 rather than an empty but
    // successful listing.
    EXPECT_EQ(run({"--port", "IXYZ"}).exitCode, 2);
}

} // namespace
