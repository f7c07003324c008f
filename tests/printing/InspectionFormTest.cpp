// The inspection forms' own methods and the print exports.
#include "InspectionHost.h"
#include "library/PrintExports.h"
#include "platform/data/DatabaseError.h"
#include "printing/certificates/U_CertificadoInspecaoAvulsa.h"

#include <QLineEdit>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <set>

using namespace printingtest;
using plant::TF_CertificadoInspecao;

namespace {

// One row of the VerificaDiversos table: the flag, order count and previous consignee and
// destination put into the form before the call, the pair the report row carries, whether METODO_C
// is configured, and the ImprimeDiversos value expected afterwards.
struct DiversosCase {
    const char* name;
    bool verificado;
    int pedidos;
    QString consignatarioAnterior, destinoAnterior;
    QString consignatario, destino;
    bool metodoC;
    bool expected;
};

} // namespace

// The method compares the previous consignee and destination with those of the current report row.
// ImprimeDiversos comes out true only with more than one order and a difference in both values,
// and a form already marked as decided keeps its earlier answer.
TEST(InspectionForm, VerificaDiversosDecidesOncePerForm) {
    // The first row gives true; each of the next three changes one input and gives false. In "case
    // differs" the pair b, y counts as different from B, Y, so the comparison must stay case
    // sensitive.
    const DiversosCase cases[] = {
        {"both differ, two orders", false, 2, "A", "X", "B", "Y", false, true},
        {"one order", false, 1, "A", "X", "B", "Y", false, false},
        {"same consignee", false, 2, "B", "X", "B", "Y", false, false},
        {"same destination", false, 2, "A", "Y", "B", "Y", false, false},
        {"case differs", false, 3, "b", "y", "B", "Y", false, true},
        {"already decided", true, 2, "A", "X", "B", "Y", false, false},
        {"saved values under METODO_C", false, 2, "A", "X", "B", "Y", true, false},
    };
    for (const DiversosCase& c : cases) {
        // A new host for each row, because DiversosVerificado stays set on the form and would
        // suppress the decision in the rows after the first.
        InspectionHost host;
        if (c.metodoC)
            host.setCalculoFaturamento("METODO_C");
        TF_CertificadoInspecao& form = host.form();
        form.DiversosVerificado = c.verificado;
        form.QuantidadePedidos = c.pedidos;
        form.ConsignatarioAnterior = c.consignatarioAnterior;
        form.DestinoAnterior = c.destinoAnterior;
        // The saved pair equals the report's pair in every row. Under METODO_C it replaces A and X
        // as the previous pair, so B is compared with B and Y with Y, and two orders still give
        // false. Without METODO_C the first row would fail if the saved pair were used.
        form.ConsignatarioSalvo = "B";
        form.DestinoSalvo = "Y";
        Header header;
        header.consignatario = c.consignatario;
        header.destino = c.destino;
        host.openReport({{"P", 1, 1, "CAIXA"}}, header);
        // The method reads the consignee and destination from the current record, so the query is
        // put on its first row before the call.
        form.Q_Relatorio.First();
        form.VerificaDiversos();
        EXPECT_EQ(form.ImprimeDiversos, c.expected) << c.name;
        // The flag must be set after a negative answer too, otherwise a later call could decide
        // again.
        EXPECT_TRUE(form.DiversosVerificado) << c.name;
        // The current pair is filled in even when the decision was already made, so a shortcut on
        // DiversosVerificado must not skip these assignments.
        EXPECT_EQ(form.ConsignatarioAtual, c.consignatario) << c.name;
        EXPECT_EQ(form.DestinoAtual, c.destino) << c.name;
        if (c.metodoC) {
            EXPECT_EQ(form.ConsignatarioAnterior, "B");
            EXPECT_EQ(form.DestinoAnterior, "Y");
        }
    }
}

// The number of characters examined is the length of the trimmed text, but counting starts at the
// untrimmed beginning. "TEXTO\r\n" trims to 5 characters, so the break at positions 6 and 7
// survives; in "\nA\r\n" the leading break falls inside the range and becomes a space, while the
// closing pair stays. Inside the range CR and LF each give one space, hence two between A and B.
TEST(InspectionForm, RemoveQuebraLinhaScansOnlyTheTrimmedLength) {
    const struct {
        QString in, out;
    } cases[] = {
        {"A\r\nB", "A  B"},           {"", ""}, {"TEXTO\r\n", "TEXTO\r\n"}, {"\nA\r\n", " A\r\n"},
        {"SEM QUEBRA", "SEM QUEBRA"},
    };
    for (const auto& c : cases) {
        // Both form classes offer this function, and the same rows hold them to identical results.
        EXPECT_EQ(TF_CertificadoInspecao::RemoveQuebraLinha(c.in), c.out);
        EXPECT_EQ(plant::TF_CertificadoInspecaoAvulsa::RemoveQuebraLinha(c.in), c.out);
    }
}

TEST(InspectionForm, ComponentsCarryTheirNamesAndDesignSettings) {
    InspectionHost host;
    TF_CertificadoInspecao& form = host.form();
    // Lookup is by object name and asks for a plain QWidget, so this pins the names and not the
    // concrete widget classes.
    for (const char* name : {"edSerie",
                             "edGrau1",
                             "edGrau2",
                             "edVias",
                             "edit_notas",
                             "edit_consignatario",
                             "edit_destino",
                             "CheckBox1",
                             "CheckBox2",
                             "AdrockDateTimeEdit3",
                             "AdrockRadioGroup1",
                             "edtPontoEmbarque",
                             "edtMarca",
                             "edtEstabelecimentoOrigem",
                             "edtRemetente",
                             "edtEmbarcador",
                             "EdtSIF",
                             "DBMemo1",
                             "Memo1",
                             "edObsGeral",
                             "edit_embarcador",
                             "edit_remetente",
                             "edit_data_emissao",
                             "DBGrid2"})
        EXPECT_NE(form.Component<QWidget>(name), nullptr) << name;
    EXPECT_EQ(form.RDprint1->objectName(), "RDprint1");
    EXPECT_EQ(form.RDprint1->TamanhoQteLinhas, 44);
    EXPECT_EQ(form.RDprint1->TamanhoQteColunas, 136);
    EXPECT_EQ(form.RDprint2->TamanhoQteLinhas, 50);
    EXPECT_EQ(form.RDprint2->TamanhoQteColunas, 92);
    // Addresses are compared: both print components must hand out the very same report object,
    // although their line and column settings differ.
    EXPECT_EQ(&form.RDprint1->Relatorio(), &form.RDprint2->Relatorio());
    EXPECT_EQ(form.Q_Relatorio.Name(), "Q_Relatorio");
    // Zero is the value of both dates on a new form, before anything is entered.
    EXPECT_EQ(form.DataEmissao(), 0.0);
    EXPECT_EQ(form.HoraLacre(), 0.0);
    form.SetDataEmissao(platform::EncodeDate(2026, 2, 10));
    EXPECT_EQ(form.DataEmissao(), platform::EncodeDate(2026, 2, 10));
}

// Three views of an export must agree: its ordinal in the table, its name there, and the address
// the dynamic loader finds for that name. The ordinals run from 5 to 42 without a gap, 38 in all;
// a new export needs a row here as well.
TEST(PrintExports, EachNameAndOrdinalReachesItsRoutine) {
    const struct {
        const char* name;
        int ordinal;
    } rows[] = {{"ex_impressao_certificado_sanitario_avulso_hovacre", 42},
                {"ex_impressao_certificado_sanitario_moskel", 41},
                {"ex_impressao_certificado_sanitario_moskelnorte", 40},
                {"ex_impressao_certificado_sanitario_hovacre", 39},
                {"ex_impressao_certificado_sanitario_trisell", 38},
                {"ex_impressao_certificado_sanitario_zentor", 37},
                {"ex_impressao_certificado_sanitario_zentor_palvine", 36},
                {"ex_impressao_certificado_sanitario_zentor_cordeval", 35},
                {"ex_ImpressaoCertificadoSanitarioZentorOstrevo", 34},
                {"ex_impressao_certificado_sanitario_bastem", 33},
                {"ex_impressao_certificado_sanitario_bastem_quiral", 32},
                {"ex_impressao_certificado_sanitario_varmond", 31},
                {"ex_impressao_certificado_sanitario_brennik", 30},
                {"ex_impressao_certificado_sanitario_galdrix", 29},
                {"ex_impressao_certificado_sanitario_salvane", 28},
                {"ex_impressao_certificado_sanitario_pernoz", 27},
                {"ex_impressao_guia_transito_ostrevo", 11},
                {"ex_impressao_certificado_sanitario_kastrin", 7},
                {"ex_impressao_certificado_sanitario_dorvel", 5},
                {"ex_impressao_guia_transito_quintar", 23},
                {"ex_impressao_guia_transito_zentor", 19},
                {"ex_impressao_guia_transito_zentor_palvine", 18},
                {"ex_ImpressaoGuiaTransitoZentorOstrevo", 17},
                {"ex_ImpressaoGuiaTransitoTrisell", 21},
                {"ex_impressao_guia_transito_galdrix", 10},
                {"ex_impressao_guia_transito_truvik_ombrela", 12},
                {"ex_ImpressaoGuiaTransitoTruvik", 13},
                {"ex_impressao_guia_transito_pernoz", 9},
                {"ex_impressao_guia_transito_kastrin", 8},
                {"ex_impressao_guia_transito_dorvel", 6},
                {"ex_impressao_guia_transito_fenlow", 20},
                {"ex_impressao_guia_transito_lormek", 16},
                {"ex_impressao_guia_transito_bastem", 15},
                {"ex_impressao_guia_transito_bastem_quiral", 14},
                {"ex_impressao_guia_transito_avulso_hovacre", 26},
                {"ex_impressao_guia_transito_moskel", 25},
                {"ex_impressao_guia_transito_moskelnorte", 24},
                {"ex_impressao_guia_transito_ridirodazad", 22}};
    // A set drops duplicates, so its final size reveals two names that lead to one routine.
    std::set<void (*)()> addresses;
    for (const auto& row : rows) {
        const auto it = std::find_if(plant::PrintExports().begin(), plant::PrintExports().end(),
                                     [&](const plant::ExportEntry& e) { return e.ordinal == row.ordinal; });
        // Stops here when the ordinal is absent, since the next lines dereference the iterator.
        ASSERT_NE(it, plant::PrintExports().end()) << row.name;
        EXPECT_STREQ(it->name, row.name);
        EXPECT_EQ(reinterpret_cast<void*>(it->address), dlsym(RTLD_DEFAULT, row.name)) << row.name;
        addresses.insert(it->address);
    }
    EXPECT_EQ(addresses.size(), std::size(rows));
    // Every row was found under its own ordinal, so equal counts mean the table holds no further
    // entry.
    EXPECT_EQ(plant::PrintExports().size(), std::size(rows));
}

// Database errors must cross the export boundary with their type and message intact, for a
// certificate and for a guide.
TEST(PrintExports, AnExceptionOfTheRoutineReachesTheHostUnchanged) {
    InspectionHost host;
    host.log().scriptError("COMESTIVEL", "ORA-00942: table or view does not exist");
    host.openReport({});
    host.openPrint();
    try {
        ex_impressao_certificado_sanitario_trisell(&host.formVariable());
        FAIL() << "no exception";
    } catch (const platform::EDatabaseError& error) {
        EXPECT_TRUE(error.message().contains("ORA-00942"));
    }
    // The error came before any text was placed on the page.
    EXPECT_TRUE(host.placed().empty());

    host.log().scriptError("LOTE_ENTRADA", "ORA-00054: resource busy");
    host.openReport({{"P", 1, 1, "CAIXA"}});
    EXPECT_THROW(ex_impressao_guia_transito_ostrevo(&host.formVariable()), platform::EDatabaseError);
    // The routines receive the address of the form variable; after both failures it must still
    // point to the same form.
    EXPECT_EQ(host.formVariable(), &host.form());
}

// Each certificate layout, looked up by its export name as a host does and called once with a
// filled form, prints its items on the report the host opened and stamps the order's lots.
TEST(PrintExports, EachCertificateLayoutPrintsWhenCalledByName) {
    const char* const names[] = {
        "ex_impressao_certificado_sanitario_galdrix", "ex_impressao_certificado_sanitario_pernoz",
        "ex_impressao_certificado_sanitario_kastrin", "ex_impressao_certificado_sanitario_dorvel"};
    for (const char* name : names) {
        // Each layout gets its own host, so the page count and the logged updates below belong to
        // one call.
        InspectionHost host;
        host.selectOrders({1001});
        host.scriptProducts({1});
        host.scriptStamping();
        host.openPrintParameters(0);
        host.openSif({"1234"});
        host.openReport({{"CARNE BOVINA CONGELADA", 812.4, 40, "CAIXA"}, {"MIUDO BOVINO", 240, 12, "CAIXA"}});
        host.openPrint(160);
        const auto print = reinterpret_cast<void (*)(void*)>(dlsym(RTLD_DEFAULT, name));
        ASSERT_NE(print, nullptr) << name;
        print(&host.formVariable());
        EXPECT_EQ(host.formVariable(), &host.form()) << name;
        // Asserted rather than expected, because page 1 is read next.
        ASSERT_EQ(host.report().Pagina(), 1) << name;
        const QStringList lines = host.page(1).Lines();
        // A count of exactly one also catches an item printed twice.
        EXPECT_EQ(lines.filter("CARNE BOVINA CONGELADA").size(), 1) << name;
        EXPECT_EQ(lines.filter("MIUDO BOVINO").size(), 1) << name;
        EXPECT_EQ(lines.filter("778899").size(), 1) << name; // the seal of the block
        // One order is selected, so one update of its lots is expected; a second would mean
        // stamping it again.
        EXPECT_EQ(host.log().matching("UPDATE VORKA_PCP.LOTE_ENTRADA").size(), 1u) << name;
    }
}
