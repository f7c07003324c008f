/*
 * Checks the listing program's output as text: its help, its refusal of bad options, the number of
 * lines of several kinds, and chosen runs of lines. The tests on the listing itself share one run,
 * made on first use with the fixed options, and read its lines without changing them. A run of
 * expected lines is found by its first line and then compared as a whole, so both content and
 * order count.
 */
#include "ListingProgram.h"

#include <QMap>

using namespace listing_program;

namespace {

// The load binding alone; the listing of the fiscal bindings is looked at beside it.
const QStringList kOptions = {
    "--port",          "ICargas",         "--service-ns", "urn:svc/",
    "--contract-root", "urn:dc/2004/07/", "--arrays-ns",  "urn:ar/2003/10/Serialization/Arrays",
    "--message-ns",    "urn:msg/Message"};

// The static is filled by the first caller and kept for the process, so the program runs once
// however many tests read it. A failed run is kept too; only LinesOfEachKind looks at its exit
// code.
const ListingRun& listing() {
    static const ListingRun result = run(kOptions);
    return result;
}

TEST(RegistryListing, HelpDocumentsEveryLineFormat) {
    const ListingRun help = run({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    // run() has cut the text into lines, so they are joined again for a plain substring search.
    // The runs of spaces in the formats count too.
    const QString text = help.lines.join(QLatin1Char('\n'));
    for (const char* format :
         {"port   <name> <namespace> <encoding> <default SOAPAction pattern, or -> <invoke options, or ->",
          "op     <port> <operation> <return-name text> <flags>",
          "param  <port> <operation> <parameter> <namespace text> <flags>",
          "type   <uri> <xml name> <class|element|array|enum> <Name> <ExtName>",
          "prop   <uri> <xml name> <property> <external text>",
          "elem   <uri> <xml name> <position> <element> <type word> <flags>",
          "enum   <uri> <xml name> <position> <value name>", "--service-ns", "--contract-root", "--arrays-ns",
          "--message-ns"}) {
        EXPECT_TRUE(text.contains(QString::fromLatin1(format))) << format;
    }
}

TEST(RegistryListing, RefusesAnUnknownOption) {
    EXPECT_EQ(run({QStringLiteral("--service")}).exitCode, 2);
    // An option the listing accepts, given without its value, ends with the same code as an
    // unknown one.
    EXPECT_EQ(run({QStringLiteral("--service-ns")}).exitCode, 2);
}

TEST(RegistryListing, LinesOfEachKind) {
    ASSERT_EQ(listing().exitCode, 0);
    QMap<QString, int> kinds;
    for (const auto& line : listing().lines)
        ++kinds[line.section(QLatin1Char('\t'), 0, 0)];
    EXPECT_EQ(kinds.value("port"), 1);
    EXPECT_EQ(kinds.value("op"), 101);
    // The 180 are the 89 arrays and 91 enumerations that ICargas reaches, one line each; the 468
    // are its 234 contracts, each listed twice, as a type class and as an element class.
    EXPECT_EQ(kinds.value("type"), 180 + 468);
    EXPECT_EQ(kinds.value("prop"), 117);
}

TEST(RegistryListing, PortTypeOperationsAndParameters) {
    const QStringList& lines = listing().lines;
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines[0], tabbed({"port", "ICargas", "urn:svc/", "utf-8", "urn:svc/ICargas/%operationName%",
                                "ioDocument"}));
    const QString vev = QStringLiteral("[Namespace=\"urn:dc/2004/07/VEV.WebService\"]");
    // Each inner list must appear as consecutive lines. The first shows an operation followed by
    // its input and then its result; the second shows FecharCarga with just its result line before
    // the next operation starts. The last two cover an item name inside the namespace text and an
    // empty text.
    const QStringList expected[] = {
        {tabbed({"op", "ICargas", "GerarEncaixeRetira", "[ReturnName=\"GerarEncaixeRetiraResult\"]", "5"}),
         tabbed(
             {"param", "ICargas", "GerarEncaixeRetira", "carregamentoIntegracao",
              "[Namespace=\"urn:dc/2004/07/Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira\"]",
              "4"}),
         tabbed({"param", "ICargas", "GerarEncaixeRetira", "GerarEncaixeRetiraResult", vev, "4"})},
        {tabbed({"op", "ICargas", "FecharCarga", "[ReturnName=\"FecharCargaResult\"]", "5"}),
         tabbed({"param", "ICargas", "FecharCarga", "FecharCargaResult", vev, "4"}),
         tabbed({"op", "ICargas", "AverbarCarga", "[ReturnName=\"AverbarCargaResult\"]", "5"})},
        {tabbed({"param", "ICargas", "AgruparCargas", "ProtocoloCargas",
                 "[Namespace=\"urn:ar/2003/10/Serialization/Arrays\", ArrayItemName=\"int\"]", "4"})},
        {tabbed({"param", "ICargas", "AverbarCarga", "numeroOrgemServico", "", "4"}),
         tabbed({"param", "ICargas", "AverbarCarga", "forma",
                 "[Namespace=\"urn:dc/2004/07/Dominio.Enumeradores\"]", "0"})},
    };
    for (const auto& block : expected) {
        const qsizetype at = lines.indexOf(block.front());
        ASSERT_GE(at, 0) << block.front().toStdString();
        EXPECT_EQ(lines.mid(at, block.size()), block);
    }
}

TEST(RegistryListing, TypesWithTheirElementsValuesAndTexts) {
    const QStringList& lines = listing().lines;
    const QString root = QStringLiteral("urn:dc/2004/07/");
    // The Localidade block fixes a type's layout: class line, then elements numbered from 1, then
    // the element class line. The last field is empty where the class name equals the XML name, as
    // for the element class Localidade; Localidade2 has to carry the XML name there.
    const QStringList expected[] = {
        {tabbed(
             {"type", root + "Dominio.ObjetosDeValor", "Localidade", "class", "Localidade2", "Localidade"}),
         tabbed({"elem", root + "Dominio.ObjetosDeValor", "Localidade", "1", "Atualizar", "boolean", "1"}),
         tabbed({"elem", root + "Dominio.ObjetosDeValor", "Localidade", "2", "Codigo", "int", "1"}),
         tabbed(
             {"elem", root + "Dominio.ObjetosDeValor", "Localidade", "3", "CodigoDocumento", "string", "5"}),
         tabbed(
             {"elem", root + "Dominio.ObjetosDeValor", "Localidade", "4", "CodigoIntegracao", "string", "5"}),
         tabbed({"elem", root + "Dominio.ObjetosDeValor", "Localidade", "5", "Descricao", "string", "5"}),
         tabbed({"elem", root + "Dominio.ObjetosDeValor", "Localidade", "6", "IBGE", "int", "1"}),
         tabbed({"elem", root + "Dominio.ObjetosDeValor", "Localidade", "7", "Pais", "contract:Pais", "5"}),
         tabbed(
             {"elem", root + "Dominio.ObjetosDeValor", "Localidade", "8", "Regiao", "contract:Regiao", "5"}),
         tabbed({"elem", root + "Dominio.ObjetosDeValor", "Localidade", "9", "SiglaUF", "string", "5"}),
         tabbed({"type", root + "Dominio.ObjetosDeValor", "Localidade", "element", "Localidade", ""})},
        {tabbed({"type", root + "Dominio.ObjetosDeValor.WebService.Carga", "Protocolos", "class",
                 "Protocolos4", "Protocolos"})},
        {tabbed({"type", root + "Dominio.ObjetosDeValor.WebService.Carga", "Protocolos", "element",
                 "Protocolos2", "Protocolos"})},
        {tabbed({"type", root + "Dominio.Enumeradores", "UnidadeMedida", "enum", "UnidadeMedida2",
                 "UnidadeMedida"})},
        {tabbed({"type", "urn:ar/2003/10/Serialization/Arrays", "ArrayOfint", "array", "ArrayOfint", ""})},
        {tabbed({"enum", root + "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoContaBanco", "3",
                 "Poupança"}),
         tabbed({"enum", root + "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoContaBanco", "4",
                 "Salario"})},
        {tabbed(
             {"prop", root + "Dominio.ObjetosDeValor", "Cliente", "Cidades", "[ArrayItemName=\"anyType\"]"}),
         tabbed({"prop", root + "Dominio.ObjetosDeValor", "Cliente", "Subareas",
                 "[ArrayItemName=\"SubareaCliente\"]"}),
         tabbed({"type", root + "Dominio.ObjetosDeValor", "Cliente", "element", "Cliente", ""})},
        {tabbed({"elem", root + "Dominio.ObjetosDeValor.WebService.Carga", "Booking", "4", "ModeOfTransport",
                 "int", "0"}),
         tabbed({"elem", root + "Dominio.ObjetosDeValor.WebService.Carga", "Booking", "5", "TypeOfTransport",
                 "int", "0"}),
         tabbed({"elem", root + "Dominio.ObjetosDeValor.WebService.Carga", "Booking", "6", "Status",
                 "contract:BookingStatus", "4"})},
    };
    for (const auto& block : expected) {
        const qsizetype at = lines.indexOf(block.front());
        ASSERT_GE(at, 0) << block.front().toStdString();
        // Near the end of the output mid() returns fewer lines than asked, and the comparison then
        // fails instead of reading past the list.
        EXPECT_EQ(lines.mid(at, block.size()), block);
    }
}

TEST(RegistryListing, TypeClassesComeBeforeTheirElementClasses) {
    QMap<QString, qsizetype> classLine;
    const QStringList& lines = listing().lines;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringList f = lines[i].split(QLatin1Char('\t'));
        if (f[0] != QLatin1String("type"))
            continue;
        // The namespace is part of the key because one XML name can occur in several namespaces,
        // as Protocolos does.
        const QString key = f[1] + QLatin1Char(' ') + f[2];
        if (f[3] == QLatin1String("class"))
            classLine[key] = i;
        if (f[3] == QLatin1String("element")) {
            // Lines are walked in order and only class lines fill the map, so a missing key means
            // the element class came before its type class.
            ASSERT_TRUE(classLine.contains(key)) << key.toStdString();
            EXPECT_LT(classLine[key], i);
        }
    }
    // Half of the 468 class and element lines. Two class lines with the same key would share one
    // map entry and bring the size below 234.
    EXPECT_EQ(classLine.size(), 234);
}

} // namespace
