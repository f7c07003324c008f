// The receiving detail opened from the list offscreen on the plant database: what its show sets
// up, its modes by receiving type, document type and entry form, and its header checks.
#include "core/RotinasBalanca.h"
#include "framework/U_Login.h"
#include "platform/base/Exceptions.h"
#include "platform/base/IniFile.h"
#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/ui/Led.h"
#include "platform/ui/NumEdit.h"
#include "receiving/box/EstornoCaixaRecebida.h"
#include "receiving/detail/DetailFormParts.h"
#include "receiving/detail/U_Recepcao_Produto_Detalhe.h"
#include "receiving/support/RecepcaoFixture.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

using namespace plant;

namespace {

using Detalhe = TF_Recepcao_Produto_Detalhe;

// The plant of the list tests with the station "BAL01" of company 1 and a private temporary
// folder for the station files.
struct DetalheFixture : RecepcaoFixture {
    // The member order matters: members are built top to bottom, so the folder exists before the
    // service below takes its path. They are destroyed in reverse, so the service goes first and
    // the folder, with any station file in it, is removed last.
    QTemporaryDir temp;
    platform::ScopedService<platform::TempFolder> pasta{
        std::make_unique<platform::FixedTempFolder>(temp.path())};
    // The second argument must stay the same text that estacaoBalanca writes to ESTACAO. Tests
    // that skip estacaoBalanca run on a station that has this name but no row.
    platform::ScopedService<platform::StationIdentity> estacao{
        std::make_unique<platform::FixedStation>(QString(), QStringLiteral("BAL01"))};

    // The two destinations cover both sides of the chamber rule: code 10 has no chamber, code 20
    // belongs to chamber 5. Id and code differ on purpose in value (1 and 10, 2 and 20), so a
    // check that stores the code where the id belongs fails in HeaderExitChecks.
    DetalheFixture() {
        // There is no WHERE, so the stores the base fixture has put in are all moved to company 1.
        exec(QStringLiteral("UPDATE VORKA_MAT.ALMOXARIFADO SET CODIGO_EMPRESA = 1"));
        exec(QStringLiteral(
            "INSERT INTO VORKA_VEN.DESTINO_RECEPCAO_PRODUTO (ID_DESTINO_RECEPCAO_PRODUTO, "
            "CODIGO_DESTINO, DESCRICAO, ATIVO, ID_CAMARA) VALUES (1, 10, 'Resfriados', 1, NULL), "
            "(2, 20, 'Câmara 2', 1, 5)"));
    }
    // The station row (its scale item too) with its printer port and chamber rule.
    void estacaoBalanca(const char* porta, int enderecar) {
        // Call this at most once per fixture and before the list is opened: the ids are fixed at 1
        // and the show reads the row. A null port must not reach it as "no station"; the show test
        // skips the whole call for that, because a row without a port is a different case from no
        // row.
        db.exec(
            QStringLiteral(
                "INSERT INTO VORKA_PCP.PARAMETRO_BALANCA (ID_PARAMETRO_BALANCA, ESTACAO, "
                "CODIGO_EMPRESA, PORTA_IMPRESSORA_1, PERMITE_ENDERECAR_CAMARA) VALUES (1, 'BAL01', 1, ?, ?)"),
            {QString::fromLatin1(porta), enderecar});
        // The scale's model name reaches the screen through two rows: this one names the scale,
        // the next ties scale 1 to station parameter 1 and marks it with PADRAO 1. The show test
        // expects this name in lblBalancaSelecionada, and an empty label when the station has no
        // row.
        exec(QStringLiteral(
            "INSERT INTO VORKA_PCP.BALANCA (ID_BALANCA, NOME_MODELO_BALANCA) VALUES (1, 'Toledo 9091')"));
        exec(QStringLiteral("INSERT INTO VORKA_PCP.PARAMETRO_BALANCA_ITEM (ID_PARAMETRO_BALANCA_ITEM, "
                            "ID_PARAMETRO_BALANCA, ID_BALANCA, PADRAO) VALUES (1, 1, 1, 1)"));
    }
    // Both values are set on the whole table, without a WHERE. The tests call it before the list
    // or the detail is opened, since the detail's choices are settled while it is being shown.
    void configuracao(int versao, int pais) {
        db.exec(QStringLiteral(
                    "UPDATE VORKA.CONFIG_VORKA SET VERSAO_CONTROLE_ESTOQUE = ?, CODIGO_PAIS_EMPRESA = ?"),
                {versao, pais});
    }
};

// Opens the receiving Id of the list (type by index) through the list's alter button and runs
// Check on the shown detail; the header's edit is then cancelled. Messages are answered with
// their default button and kept in Modals.
void abre(DetalheFixture& f, int tipo, int id, testsupport::ScriptedModals& modals,
          const std::function<void(Detalhe&, platform::Query&)>& check) {
    // The handler has to be queued before the click, because the click opens the detail modally
    // and returns only after it is closed. Handlers answer forms in the order they were queued: a
    // form that comes up before the detail, such as the login at show time, must be queued by the
    // caller before calling abre, and one opened from the detail must be queued inside check.
    auto l = f.lista(tipo);
    // The alter button works on the list's current row, so the list is first put on the wanted
    // receiving.
    RecepcaoFixture::posiciona(*l, id);
    modals.acceptUnscriptedMessages();
    modals.onForm([&](platform::Form& form) {
        // The cast is not checked: this handler must be the one that meets the detail. The detail
        // edits the list's own MainTable, so check gets that table to read and write the header's
        // fields. An ASSERT that fails inside check leaves only check, and the lines after it
        // still run.
        check(static_cast<Detalhe&>(form), *l->MainTable);
        // The edit is dropped before the form closes. With a changed record the close would ask
        // whether to save, and that question would turn up in the message lists the tests compare.
        l->MainTable->Cancel();
        return platform::mrCancel;
    });
    l->B_Altera->click();
}

// A new receiving of the list's type by index.
void novo(DetalheFixture& f, int tipo, testsupport::ScriptedModals& modals,
          const std::function<void(Detalhe&, platform::Query&)>& check) {
    // Works like abre but needs no stored receiving and no positioning, since the new button
    // starts its own record. Parameters and configuration still have to be written before the
    // call.
    auto l = f.lista(tipo);
    modals.acceptUnscriptedMessages();
    modals.onForm([&](platform::Form& form) {
        check(static_cast<Detalhe&>(form), *l->MainTable);
        l->MainTable->Cancel();
        return platform::mrCancel;
    });
    l->B_Novo->click();
}

// The names are read as UTF-8 because several dataset fields carry accents, such as "Número Nota
// Entrada" or "Código Almoxarifado"; read as Latin-1 they would name no field.
QVariant campo(platform::Query& t, const char* nome) {
    return t.FieldByName(QString::fromUtf8(nome)).Value();
}

} // namespace

// The show: the company prefix of box numbers, the printer port (the station's port wins over
// the one kept in the station file; a port outside the list selects none) and the chamber rule.
TEST(RecepcaoDetalhe, ShowTakesPrefixPrinterPortAndChamberRuleFromTheStation) {
    // With imprimeEmpresa 1 the prefix is the current company padded to three digits, so 7 gives
    // "007" and 1 gives "001"; with 0 it is empty. The first case also mixes companies: the
    // station's row is of company 1 while the session is in company 7, and its port LPT2 is still
    // expected.
    const struct {
        const char* nome;
        int imprimeEmpresa;
        int empresaAtual;
        const char* portaEstacao; // nullptr: the station has no row
        int enderecar;
        const char* prefixo;
        const char* porta; // "" when no item is selected
    } casos[] = {
        {"prefix of company 7", 1, 7, "LPT2", 1, "007", "LPT2"},
        {"no prefix", 0, 1, "COM3", 0, "", "COM3"},
        {"port outside the list", 1, 1, "USB9", 0, "001", ""},
        {"station without a row", 1, 1, nullptr, 0, "001", ""},
    };
    // A new fixture is built for each case, so neither the rows, the station file nor the
    // session's company of one case reach the next.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        DetalheFixture f;
        f.recepcao(1, "E");
        // The session's company is changed before abre builds the list, and the label parameter
        // below is written for that same company; with a different one the prefix setting would
        // belong to a company that is not the current one.
        f.db.session().setValue(QStringLiteral("EMPRESA"), c.empresaAtual);
        f.db.exec(QStringLiteral(
                      "INSERT INTO VORKA_PCP.PARAMETRO_NUMERO_ETIQUETA (CODIGO_EMPRESA, IMPRIME_EMPRESA) "
                      "VALUES (?, ?)"),
                  {c.empresaAtual, c.imprimeEmpresa});
        // A null port stands for a station without a row, so nothing is inserted, and the expected
        // port and scale name are then empty.
        if (c.portaEstacao)
            f.estacaoBalanca(c.portaEstacao, c.enderecar);
        // A port kept by an earlier close.
        platform::IniFile(PastaTemporaria() + QStringLiteral("PORTIMPRESSORA.INI"))
            .WriteString(QStringLiteral("F_Recepcao_Produto_Detalhe"), QStringLiteral("PORTIMPRESSORA"),
                         QStringLiteral("PRN"));
        testsupport::ScriptedModals modals;
        // The expectations sit in a callback that runs only if the detail opens. Without this flag
        // a detail that never opened would let the case pass with nothing checked.
        bool mostrou = false;
        abre(f, 0, 1, modals, [&](Detalhe& d, platform::Query&) {
            mostrou = true;
            EXPECT_EQ(PrefixoEmpresaEtiqueta, QString::fromLatin1(c.prefixo));
            EXPECT_EQ(d.cbPortaImpressora->currentText(), QString::fromLatin1(c.porta));
            EXPECT_EQ(d.permite_enderecar_camara, c.enderecar);
            // The label depends on the station's row alone, not on its port: the case with the
            // port outside the list still expects the scale's name.
            EXPECT_EQ(d.lblBalancaSelecionada->text(),
                      c.portaEstacao ? QStringLiteral("Toledo 9091") : QString());
            // The show leaves the tag at the text "0", which is not the empty text the reversal
            // leaves behind.
            EXPECT_EQ(d.UltimaTag.toString(), QStringLiteral("0"));
            EXPECT_TRUE(d.ativo);
            EXPECT_FALSE(d.inicializando);
        });
        EXPECT_TRUE(mostrou);
    }
}

// The origin panel ("Habilitação") and the header height by receiving type and parameter.
TEST(RecepcaoDetalhe, OriginPanelOnlyForTransfersAndPurchasesOfTracedProducts) {
    // The list index and the letter are two views of one receiving type and must agree: the index
    // chooses the list that is opened, the letter is what is stored in the row. The header is 24
    // pixels taller, 340 against 316, exactly in the cases where the panel is shown. The last case
    // repeats the transfer with the parameter off, so type and parameter are both needed.
    const struct {
        int tipo;
        const char* letra;
        int parametro;
        bool visivel;
        int altura;
    } casos[] = {
        {0, "E", 1, true, 340},  {3, "C", 1, true, 340},  {2, "X", 1, false, 316},
        {5, "A", 1, false, 316}, {0, "E", 0, false, 316},
    };
    for (const auto& c : casos) {
        // The trace joins letter and parameter, so the two transfer cases read "E1" and "E0".
        SCOPED_TRACE(c.letra + std::to_string(c.parametro));
        DetalheFixture f;
        f.recepcao(1, c.letra);
        f.parametro("UTILIZA_TRANSF_PROD_RASTREADO", c.parametro);
        testsupport::ScriptedModals modals;
        abre(f, c.tipo, 1, modals, [&](Detalhe& d, platform::Query&) {
            // isVisibleTo asks whether the panel would be seen if the form itself were on the
            // screen. Plain isVisible would also depend on the state of the form and its parents.
            EXPECT_EQ(d.pnlProcedencia->isVisibleTo(&d), c.visivel);
            EXPECT_EQ(d.Panel1->height(), c.altura);
        });
    }
}

// The panels the show leaves visible by receiving type and entry form: the receiving type's
// configuration runs before the entry form's, so a triangular receiving opened on the scale
// shows as a reader receiving, and the traced-product type keeps the scale it was opened with.
TEST(RecepcaoDetalhe, ShowPanelsByReceivingTypeAndEntryForm) {
    // Each row gives the stored entry form and the one expected after the show. They differ only
    // for the triangular receiving, stored as "B" and shown as "L", with the reader's panels. The
    // second row differs from the first only by the weight parameter: the weighing area then
    // appears, but locked.
    const struct {
        const char* nome;
        int tipo; // the list's type by index
        const char* letra;
        const char* forma;
        int confirmaPeso; // CONFIRMAR_PESO_TRANSFERENCIA
        const char* formaMostrada;
        bool pesagem;        // the weighing area shown
        bool pesagemAtiva;   // ... and usable
        bool pesoAutomatico; // "Pesagem Automática" usable
        bool gancheira;      // the hook-rack check box usable
        bool importacao;     // the storage import panel
        bool contador;       // the labels-read counter
        bool topoProdutos;   // the export-receiving button
        bool pedidoLocal;    // the local export order
        bool pedidoVenda;    // the sales order
    } casos[] = {
        {"transfer, reader", 0, "E", "L", 0, "L", false, false, false, false, false, true, false, false,
         false},
        {"transfer, reader, weight confirmed", 0, "E", "L", 1, "L", true, false, true, false, false, true,
         false, false, false},
        {"transfer, scale", 0, "E", "B", 0, "B", true, true, true, true, false, false, false, false, false},
        {"transfer, standard weight", 0, "E", "P", 0, "P", true, true, false, true, false, false, false,
         false, false},
        {"transfer, file", 0, "E", "A", 0, "A", false, false, false, false, true, false, false, false, false},
        {"purchase, standard weight", 3, "C", "P", 0, "P", true, true, false, true, false, false, false,
         false, false},
        {"triangular, scale", 2, "X", "B", 0, "L", false, false, false, false, false, true, true, true,
         false},
        {"storage return, scale", 5, "A", "B", 0, "B", true, true, true, true, false, false, false, false,
         true},
        {"traced product, scale", 4, "R", "B", 0, "B", true, true, true, true, false, false, false, false,
         false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        DetalheFixture f;
        // The third argument is the document type and the last one the entry form stored in the
        // row, so the detail opens on that form instead of having it chosen by a click.
        f.recepcao(1, c.letra, "N", 0, 0, 0, c.forma);
        f.parametro("CONFIRMAR_PESO_TRANSFERENCIA", c.confirmaPeso);
        testsupport::ScriptedModals modals;
        // Entry forms other than the reader and the scale are opened after a proved login.
        if (QByteArray(c.forma) != "L" && QByteArray(c.forma) != "B")
            modals.onForm([](platform::Form& form) {
                // This handler is queued before abre queues the detail's, because the login comes
                // up while the detail is still being shown. The result travels through the
                // LoginConectou callback and not through the modal result, so returning mrOk alone
                // would prove nothing.
                EXPECT_EQ(form.objectName(), QStringLiteral("F_Login"));
                TF_Login::LoginConectou()(true);
                return platform::mrOk;
            });
        bool mostrou = false;
        abre(f, c.tipo, 1, modals, [&](Detalhe& d, platform::Query& t) {
            mostrou = true;
            // The entry form is read from the dataset, so the case sees what would be saved and
            // not only which button is marked.
            EXPECT_EQ(campo(t, "Forma Entrada").toString(), QString::fromLatin1(c.formaMostrada));
            EXPECT_EQ(d.GroupBoxPesagem->isVisibleTo(&d), c.pesagem);
            // The enabled state is compared only when the area is shown; for a hidden area it has
            // no effect on the operator and the table leaves it false.
            if (c.pesagem) {
                EXPECT_EQ(d.GroupBoxPesagem->isEnabled(), c.pesagemAtiva);
                EXPECT_EQ(d.pnlProduto->isEnabled(), c.pesagemAtiva);
            }
            EXPECT_EQ(d.cbPesoAutomatico->isEnabled(), c.pesoAutomatico);
            // The employee has no automatic-weighing permission: the show's last word, after the
            // traced-product type checked it.
            EXPECT_FALSE(d.cbPesoAutomatico->isChecked());
            EXPECT_FALSE(d.cbPesoAutomatico->isVisibleTo(&d));
            EXPECT_EQ(d.cbGancheira->isEnabled(), c.gancheira);
            // Where the hook rack cannot be used its values must be neutral too: unchecked, a
            // count of 1 and the counter locked, so that no earlier choice stays behind in a
            // locked control.
            if (!c.gancheira) {
                EXPECT_FALSE(d.cbGancheira->isChecked());
                EXPECT_EQ(d.SpinGancheira->value(), 1);
                EXPECT_FALSE(d.SpinGancheira->isEnabled());
            }
            EXPECT_EQ(d.pnlImportacaoProdutosArmazenagem->isVisibleTo(&d), c.importacao);
            EXPECT_EQ(d.pnlContador->isVisibleTo(&d), c.contador);
            EXPECT_EQ(d.pnlTopoProdutos->isVisibleTo(&d), c.topoProdutos);
            EXPECT_EQ(d.pnlPedLocalExportacao->isVisibleTo(&d), c.pedidoLocal);
            EXPECT_EQ(d.pnlPedidoLocalVenda->isVisibleTo(&d), c.pedidoVenda);
            EXPECT_TRUE(d.cbPaletizar->isVisibleTo(&d));
            // No product has been chosen when the show ends, so the product light is off and the
            // weighing button is locked, even in the cases where the weighing area is usable.
            EXPECT_FALSE(d.LedProduto->Value());
            EXPECT_FALSE(d.B_Pesagem->isEnabled());
        });
        EXPECT_TRUE(mostrou);
    }
}

// A new receiving by type, stock-control version and country: its document type, which
// document and entry-form choices are offered, and the export-order panels.
TEST(RecepcaoDetalhe, NewReceivingModesByTypeVersionAndCountry) {
    // The three transfer rows show what moves the document type: it is "R" with a choice of
    // document under version 1 and country 1058, and becomes "N" with the document panel hidden
    // when either the country or the version changes.
    const struct {
        const char* nome;
        int tipo;
        int versao;
        int pais;
        const char* documento;
        bool painelDocumento;
        bool escolheDocumento;
        bool formaEntrada;
        bool pesoPadrao;
        bool itemNota;
        bool pedidoLocal;
        bool pedidoVenda;
    } casos[] = {
        {"transfer", 0, 1, 1058, "R", true, true, true, false, true, false, false},
        {"transfer, country 5860", 0, 1, 5860, "N", false, false, true, false, true, false, false},
        {"transfer, version 2", 0, 2, 1058, "N", false, false, true, false, true, false, false},
        {"triangular", 2, 1, 1058, "N", true, false, false, false, false, true, false},
        {"purchase", 3, 1, 1058, "N", true, false, true, true, true, false, false},
        {"storage return", 5, 1, 1058, "N", false, false, true, false, true, false, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        DetalheFixture f;
        // No receiving is inserted here: the record under test is the one the new button creates,
        // so only the configuration has to be in place first.
        f.configuracao(c.versao, c.pais);
        testsupport::ScriptedModals modals;
        bool mostrou = false;
        novo(f, c.tipo, modals, [&](Detalhe& d, platform::Query& t) {
            mostrou = true;
            EXPECT_EQ(campo(t, "TIPO_DOCUMENTO").toString(), QString::fromLatin1(c.documento));
            EXPECT_EQ(campo(t, "Forma Entrada").toString(), QStringLiteral("L"));
            EXPECT_EQ(d.pnlTipoDocumento->isVisibleTo(&d), c.painelDocumento);
            // Whether a document can be chosen matters only if the panel is shown. The triangular
            // and purchase rows show it locked, the transfer row shows it open.
            if (c.painelDocumento) {
                EXPECT_EQ(d.rgTipoDocumento->isEnabled(), c.escolheDocumento);
            }
            EXPECT_EQ(d.rgFormaEntrada->isEnabled(), c.formaEntrada);
            // isEnabledTo leaves out the group's own state, so the single choice is judged even
            // when the whole group is locked, as for the triangular type. Standard weight is
            // expected for the purchase, and also for the transfer under version 2, whose
            // pesoPadrao is false but whose version makes the right side true.
            EXPECT_EQ(d.rgFormaEntrada->Item(3)->isEnabledTo(d.rgFormaEntrada),
                      c.pesoPadrao || c.versao == 2);
            // The invoice choice is judged apart from the group in the same way: for a purchase
            // the group is locked but the choice itself is enabled, for a triangular receiving
            // both are off.
            EXPECT_EQ(d.rgTipoDocumento->Item(1)->isEnabledTo(d.rgTipoDocumento), c.itemNota);
            EXPECT_EQ(d.pnlPedLocalExportacao->isVisibleTo(&d), c.pedidoLocal);
            EXPECT_EQ(d.pnlPedidoLocalVenda->isVisibleTo(&d), c.pedidoVenda);
            EXPECT_FALSE(d.DBEdit2->isVisibleTo(&d));
            // The weighing area is hidden for the reader.
            EXPECT_FALSE(d.GroupBoxPesagem->isVisibleTo(&d));
        });
        EXPECT_TRUE(mostrou);
    }
}

// Manual weighing asks the login re-entry once per show and needs the employee's permission.
TEST(RecepcaoDetalhe, ManualEntryNeedsAProvedLoginAndThePermission) {
    // Recusada and Cancelada must be told apart: a refused login closes with mrOk and reports
    // false, a cancelled one closes without reporting. The first is answered with a message, the
    // second silently.
    enum class Login { Provada, Recusada, Cancelada };
    const struct {
        const char* nome;
        int pesoManual;
        Login login;
        const char* mensagem; // nullptr: none
        const char* forma;
        bool autorizado;
    } casos[] = {
        {"allowed", 1, Login::Provada, nullptr, "M", true},
        {"no permission", 0, Login::Provada, "Usuário sem permissão para esta Operação! ", "L", false},
        {"wrong password", 1, Login::Recusada, "Usuário sem permissão para esta Operação! ", "L", false},
        {"cancelled", 1, Login::Cancelada, nullptr, "L", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        DetalheFixture f;
        f.recepcao(1, "E");
        // The permission is set for the whole employee table, so the test does not depend on which
        // employee the session uses.
        f.db.exec(QStringLiteral("UPDATE VORKA_RH.FUNCIONARIO SET PESO_MANUAL = ?"), {c.pesoManual});
        testsupport::ScriptedModals modals;
        // The list is opened here without abre so that both handlers can be queued side by side in
        // the order the forms appear: first the detail, then the login that the click inside it
        // opens.
        auto l = f.lista();
        RecepcaoFixture::posiciona(*l, 1);
        modals.acceptUnscriptedMessages();
        modals.onForm([&](platform::Form& form) {
            auto& d = static_cast<Detalhe&>(form);
            // The login runs nested in this click. When the click returns, the login has been
            // answered and the entry form has either been kept or put back, so the next lines see
            // the final state.
            d.rgFormaEntrada->Item(2)->click();
            EXPECT_EQ(campo(*l->MainTable, "Forma Entrada").toString(), QString::fromLatin1(c.forma));
            EXPECT_EQ(d.vLoginManual, c.autorizado);
            if (c.autorizado) {
                // Authorised: the weight is typed and the entry form's rules ask nothing more.
                EXPECT_TRUE(d.GroupBoxPesagem->isVisibleTo(&d));
                EXPECT_FALSE(d.edPeso->isReadOnly());
                // Running the entry form's rules again must not open a second login. The proof is
                // the list of forms after the close, which holds the detail and a single F_Login;
                // another login would make it longer.
                d.ConfiguraFormaEntrada();
            }
            l->MainTable->Cancel();
            return platform::mrCancel;
        });
        modals.onForm([&](platform::Form& form) {
            EXPECT_EQ(form.objectName(), QStringLiteral("F_Login"));
            // The login opened for manual weighing has its first edit locked, unlike a field the
            // operator could fill in.
            EXPECT_FALSE(static_cast<TF_Login&>(form).Edit1->isEnabled());
            if (c.login == Login::Cancelada)
                return platform::mrCancel;
            // Only this callback tells a proved login from a refused one, since both cases close
            // with mrOk. In the "no permission" case it reports true and the entry is still
            // refused, because PESO_MANUAL is 0.
            TF_Login::LoginConectou()(c.login == Login::Provada);
            return platform::mrOk;
        });
        l->B_Altera->click();
        EXPECT_EQ(modals.forms, (std::vector<QString>{QStringLiteral("F_Recepcao_Produto_Detalhe"),
                                                      QStringLiteral("F_Login")}));
        // The whole list is compared, so a second message would fail the case. The space at the
        // end belongs to the expected text.
        EXPECT_EQ(modals.messageTexts(),
                  c.mensagem ? QStringList{QString::fromUtf8(c.mensagem)} : QStringList());
    }
}

// Under stock-control version 2 the manual entry form is refused and the previous one restored.
TEST(RecepcaoDetalhe, ManualEntryIsRefusedUnderVersion2) {
    DetalheFixture f;
    // The version has to be written before the detail opens. The receiving is stored on the scale,
    // "B", so that going back to the previous form can be told from falling back to the reader,
    // "L".
    f.configuracao(2, 1058);
    f.recepcao(1, "E", "N", 0, 0, 0, "B");
    testsupport::ScriptedModals modals;
    abre(f, 0, 1, modals, [&](Detalhe& d, platform::Query& t) {
        d.rgFormaEntrada->Item(2)->click();
        // The dataset and the radio group are checked separately: a refusal that restored only one
        // of them would show one entry form and save another. Index 1 is the choice that stands
        // for "B".
        EXPECT_EQ(campo(t, "Forma Entrada").toString(), QStringLiteral("B"));
        EXPECT_EQ(d.rgFormaEntrada->ItemIndex(), 1);
    });
    EXPECT_EQ(modals.messageTexts(),
              QStringList{QStringLiteral("Operação não permitida para a Versão 2 de Controle de Estoque!")});
}

// With the employee's box-number obligation, the manual entry form takes its weight and
// pieces from the box number.
TEST(RecepcaoDetalhe, BoxNumberObligationLocksWeightAndPiecesOnlyForManualEntry) {
    // The same steps run with the obligation off and on, so the lock is shown to come from the
    // employee's setting and not from the change of entry form alone.
    for (const int obriga : {0, 1}) {
        SCOPED_TRACE(obriga);
        DetalheFixture f;
        f.recepcao(1, "E", "N", 0, 0, 0, "B");
        f.db.exec(QStringLiteral("UPDATE VORKA_RH.FUNCIONARIO SET OBRIGA_NUMERO_CAIXA_RECEPCAO = ?"),
                  {obriga});
        testsupport::ScriptedModals modals;
        abre(f, 0, 1, modals, [&](Detalhe& d, platform::Query&) {
            EXPECT_TRUE(d.edPeso->isEnabled()) << "the scale entry form";
            // The flag belongs to the list, which outlives the detail. Setting it stands in for
            // the login, so the change to manual entry below opens no login form, for which no
            // answer is queued here.
            F_Recepcao_Produto->vLoginConectou = true; // proved in this list
            // The log is emptied after the show so that the search for the statement below can
            // only find one sent by the change of entry form.
            f.db.log().clear();
            // Index 2 is manual entry. The change is made through the group instead of a click on
            // the button, and the entry form's rules are expected to run all the same.
            d.rgFormaEntrada->SetItemIndex(2);
            EXPECT_EQ(d.edPeso->isEnabled(), obriga == 0);
            EXPECT_EQ(d.edPecas->isEnabled(), obriga == 0);
            // The tagged statement must be sent in both rounds, also when the obligation is 0 and
            // nothing gets locked.
            EXPECT_FALSE(f.db.log().matching(QStringLiteral("/*PRG #1497*/")).empty());
        });
    }
}

// Changing the document from invoice to packing list while editing clears the invoice.
TEST(RecepcaoDetalhe, DocumentTypeChangeClearsTheFieldsOfTheOtherDocuments) {
    DetalheFixture f;
    f.recepcao(1, "E", "N");
    // The invoice number is put straight into the stored row before the detail opens, so the
    // record starts with a value the change of document has to clear.
    f.exec(QStringLiteral("UPDATE VORKA_VEN.RECEPCAO_PRODUTO SET NUMERO_NOTA_ENTRADA = 4512"));
    testsupport::ScriptedModals modals;
    abre(f, 0, 1, modals, [&](Detalhe& d, platform::Query& t) {
        EXPECT_TRUE(d.pnlNota->isVisibleTo(&d));
        // An invoice receiving keeps no other document.
        EXPECT_TRUE(campo(t, "NUMERO_ROMANEIO").isNull());
        // These two values are written after the show, because an invoice receiving has no packing
        // list at this point. One belongs to the document being chosen and must stay, the other to
        // a third kind of document and must go.
        t.FieldByName(QStringLiteral("NUMERO_ROMANEIO")).SetAsInteger(10);
        t.FieldByName(QStringLiteral("ID_ORDEM_VENDA")).SetAsInteger(3);
        // Item 0 is the packing list, "R". The click runs the group's change rules, which is where
        // the other documents' fields are emptied; the panels must follow the new type.
        d.rgTipoDocumento->Item(0)->click();
        EXPECT_EQ(campo(t, "TIPO_DOCUMENTO").toString(), QStringLiteral("R"));
        EXPECT_TRUE(campo(t, "Número Nota Entrada").isNull());
        EXPECT_TRUE(campo(t, "Série").isNull());
        EXPECT_TRUE(campo(t, "ID_ORDEM_VENDA").isNull());
        EXPECT_EQ(campo(t, "NUMERO_ROMANEIO").toInt(), 10) << "the packing list stays";
        EXPECT_TRUE(d.pnlRomaneio->isVisibleTo(&d));
        EXPECT_FALSE(d.pnlNota->isVisibleTo(&d));
    });
}

// The company's default store is put on a new receiving and cannot be typed over.
TEST(RecepcaoDetalhe, DefaultStoreIsSetAndLocked) {
    DetalheFixture f;
    // Two parameters work together: the first turns the default store on, the second names it,
    // here store 3. Both are written before the new record is created.
    f.parametro("UTILIZA_ALMOX_PADRAO_RECEPCAO", 1);
    f.parametro("ALMOXARIFADO_PADRAO_RECEPCAO", 3);
    testsupport::ScriptedModals modals;
    novo(f, 3, modals, [&](Detalhe& d, platform::Query& t) {
        EXPECT_EQ(campo(t, "Código Almoxarifado").toInt(), 3);
        EXPECT_EQ(campo(t, "Descrição Almoxarifado").toString(), QStringLiteral("Câmara 3"));
        // The lock covers both ways of changing the store: typing its code and the search button
        // beside it.
        EXPECT_TRUE(d.dbAlmoxarifado->isReadOnly());
        EXPECT_FALSE(d.B_Almoxarifado->isEnabled());
    });
    // Filling in the default store must be silent. If it is not, the texts of the messages are
    // printed with the failure.
    EXPECT_TRUE(modals.messages.empty()) << modals.messageTexts().join(u'|').toStdString();
}

// The checks that run when a header field is left, with their messages and what they clear.
TEST(RecepcaoDetalhe, HeaderExitChecks) {
    // The kind decides how the message is judged at the end of the loop: an error by its dialog
    // type, a warning by its caption. Nenhuma demands that no message came at all.
    enum class Caixa { Nenhuma, Erro, Advertencia };
    // In each row banco prepares extra data and may be empty, campo and valor are what the
    // operator typed, and saida is the exit check called directly, without moving the focus. A row
    // whose esperado is an invalid QVariant expects the field confere to be null afterwards. Note
    // that a check that aborts does not always clear: the inactive entity still has its name
    // filled in.
    const struct {
        const char* nome;
        std::function<void(DetalheFixture&)> banco;
        const char* campo;
        QVariant valor;
        void (Detalhe::*saida)();
        bool aborta;
        Caixa caixa;
        const char* texto;
        const char* confere; // a field and its expected value after the check
        QVariant esperado;
    } casos[] = {
        {"inactive entity", nullptr, "Código Entidade", 101, &Detalhe::DBEdit1Exit, true, Caixa::Erro,
         "Atenção! Essa Entidade encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ",
         "Nome Entidade", QStringLiteral("Inativo")},
        {"closed invoice",
         [](DetalheFixture& f) {
             // The closed invoice differs from the open one below in its SITUACAO, "F" against
             // "A", and in the company's parameter row, which only this case inserts. Supplier 100
             // is the code that the fixture's receiving carries as its entity, so the invoice
             // belongs to the receiving being checked.
             f.exec(QStringLiteral(
                 "INSERT INTO VORKA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, "
                 "NOTA_ENTRADA, SERIE, SITUACAO, CODIGO_FORNECEDOR, CODIGO_CATEGORIA) VALUES "
                 "(1, 1, 4512, '7', 'F', 100, 1)"));
             // The values follow the table's column order because no columns are named, so a
             // change to that table's definition has to be matched here.
             f.exec(QStringLiteral("INSERT INTO VORKA_MAT.CATEGORIA_NOTA_ENTRADA VALUES (1, 1)"));
             f.exec(QStringLiteral(
                 "INSERT INTO VORKA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, ID_ENTIDADE) VALUES (100, 10)"));
             f.exec(QStringLiteral(
                 "INSERT INTO VORKA_MAT.NOTA_ENTRADA_PARAMETROS (CODIGO_EMPRESA, RECEPCAO_FISICA) "
                 "VALUES (1, 'O')"));
         },
         "Número Nota Entrada", 4512, &Detalhe::DBEdit3Exit, true, Caixa::Advertencia,
         "Documento Inválido! Nota Entrada informada já está Fechada! Verifique!", "Número Nota Entrada",
         QVariant()},
        {"open invoice fills the series",
         [](DetalheFixture& f) {
             // The same invoice 4512 with SITUACAO "A" is accepted, and its series "7" is copied
             // to the record, which the operator did not type.
             f.exec(QStringLiteral(
                 "INSERT INTO VORKA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, "
                 "NOTA_ENTRADA, SERIE, SITUACAO, CODIGO_FORNECEDOR, CODIGO_CATEGORIA) VALUES "
                 "(1, 1, 4512, '7', 'A', 100, 1)"));
             f.exec(QStringLiteral("INSERT INTO VORKA_MAT.CATEGORIA_NOTA_ENTRADA VALUES (1, 1)"));
             f.exec(QStringLiteral(
                 "INSERT INTO VORKA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, ID_ENTIDADE) VALUES (100, 10)"));
         },
         "Número Nota Entrada", 4512, &Detalhe::DBEdit3Exit, false, Caixa::Nenhuma, nullptr, "Série",
         QStringLiteral("7")},
        {"invoice of nobody is kept", nullptr, "Número Nota Entrada", 999, &Detalhe::DBEdit3Exit, false,
         Caixa::Nenhuma, nullptr, "Número Nota Entrada", 999},
        {"destination 0", nullptr, "CODIGO_DESTINO", 0, &Detalhe::dbDestinoExit, true, Caixa::Advertencia,
         "Obrigatório informar um destino para recepcionar Matéria-Prima!", "ID_DESTINO_RECEPCAO_PRODUTO",
         QVariant()},
        {"destination empty", nullptr, "CODIGO_DESTINO", QVariant(), &Detalhe::dbDestinoExit, false,
         Caixa::Nenhuma, nullptr, "DESCRICAO_DESTINO_RECEPCAO", QVariant()},
        {"destination found", nullptr, "CODIGO_DESTINO", 10, &Detalhe::dbDestinoExit, false, Caixa::Nenhuma,
         nullptr, "ID_DESTINO_RECEPCAO_PRODUTO", 1},
        {"destination with a chamber on a station without addressing", nullptr, "CODIGO_DESTINO", 20,
         &Detalhe::dbDestinoExit, true, Caixa::Erro, "Destino Inválido !", "CODIGO_DESTINO", QVariant()},
        {"inactive carrier", nullptr, "SEQUENCIAL_TRANSPORTADORA", 6, &Detalhe::DBEdit5Exit, true,
         Caixa::Erro,
         "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ",
         "RAZAO_SOCIAL_TRANSPORTADORA", QStringLiteral("Transportes Parados")},
        {"unknown store", nullptr, "Código Almoxarifado", 99, &Detalhe::dbAlmoxarifadoExit, true, Caixa::Erro,
         "Atenção! Almoxarifado não cadastrado ou inativo no sistema! ", "Código Almoxarifado", QVariant()},
        {"unknown origin", nullptr, "ID_DESTINO_ABATE", 8, &Detalhe::dbProcedenciaExit, true, Caixa::Erro,
         "Habilitação não cadastrada ou inativa!", "ID_DESTINO_ABATE", QVariant()},
        {"missing packing list warns and keeps it", nullptr, "NUMERO_ROMANEIO", 55, &Detalhe::dbRomaneioExit,
         false, Caixa::Advertencia, "O documento(Romaneio 55) informado não existe!", "NUMERO_ROMANEIO", 55},
        {"missing sales order warns and keeps it", nullptr, "SEQUENCIAL_PEDIDO_VENDA", 77,
         &Detalhe::edtPedidoVendaExit, false, Caixa::Advertencia, "Pedido Venda não encontrado!",
         "SEQUENCIAL_PEDIDO_VENDA", 77},
        {"missing export sales order", nullptr, "ID_ORDEM_VENDA", 5, &Detalhe::dbOvExportacaoExit, false,
         Caixa::Advertencia, "Ordem Venda de Exportação não encontrada!", "ID_ORDEM_VENDA", 5},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        DetalheFixture f;
        // The receiving is stored first, then the case's own rows, and only then is the detail
        // opened, so the show and the exit check both find the data complete.
        f.recepcao(1, "E");
        if (c.banco)
            c.banco(f);
        testsupport::ScriptedModals modals;
        // The messages are copied out of the callback because they are judged after the detail has
        // closed.
        std::vector<platform::MessageRequest> vistas;
        abre(f, 0, 1, modals, [&](Detalhe& d, platform::Query& t) {
            // Messages already given during the show are counted here and left out afterwards. If
            // one had been given before, the copy would start at index 1 and hold only what the
            // exit check said.
            const size_t antes = modals.messages.size();
            t.FieldByName(QString::fromUtf8(c.campo)).SetValue(c.valor);
            if (QString::fromLatin1(c.nome) == QLatin1String("closed invoice"))
                fprintf(
                    stderr, "DBG %s | %s\n",
                    qPrintable(
                        f
                            .valor(QStringLiteral(
                                "SELECT n.SITUACAO || '/' || c.POSSUI_RECEPCAO_FISICA || '/' || "
                                "p.RECEPCAO_FISICA FROM VORKA_MAT.NOTA_ENTRADA n, "
                                "VORKA_MAT.CATEGORIA_NOTA_ENTRADA c, VORKA_MAT.NOTA_ENTRADA_PARAMETROS p"))
                            .toString()),
                    qPrintable(f.db.log().dump().right(600)));
            // Where the operator must not leave the field the check raises EAbort after its
            // message. A warning that lets the value stand returns normally, as for the missing
            // packing list 55, which is kept.
            if (c.aborta)
                EXPECT_THROW((d.*c.saida)(), platform::EAbort);
            else
                EXPECT_NO_THROW((d.*c.saida)());
            vistas.assign(modals.messages.begin() + static_cast<std::ptrdiff_t>(antes),
                          modals.messages.end());
            if (c.esperado.isValid())
                EXPECT_EQ(campo(t, c.confere), c.esperado);
            else
                EXPECT_TRUE(campo(t, c.confere).isNull());
        });
        if (c.caixa == Caixa::Nenhuma) {
            EXPECT_TRUE(vistas.empty());
            // A case without a message ends here; the lines below read the first message and need
            // one to exist.
            continue;
        }
        // This must be an ASSERT: with an empty vector the indexing below would be undefined. It
        // ends the whole test, so the cases after a failing one are not run.
        ASSERT_EQ(vistas.size(), 1u);
        EXPECT_EQ(vistas[0].text, QString::fromUtf8(c.texto));
        if (c.caixa == Caixa::Erro)
            EXPECT_EQ(vistas[0].type, platform::MsgDlgType::Error);
        else
            EXPECT_EQ(vistas[0].caption, QStringLiteral(".:: Advertência ::."));
    }
}

// The header's values reach the database bound, never pasted into the statement.
TEST(RecepcaoDetalhe, ChecksBindTheHeaderValues) {
    DetalheFixture f;
    f.recepcao(1, "E");
    testsupport::ScriptedModals modals;
    abre(f, 0, 1, modals, [&](Detalhe& d, platform::Query& t) {
        t.FieldByName(QStringLiteral("Número Nota Entrada")).SetAsString(QStringLiteral("4512"));
        // The show sends statements of its own, so the log is emptied just before the check and
        // the single match below belongs to it.
        f.db.log().clear();
        d.DBEdit3Exit();
        const auto ditos = f.db.log().matching(QStringLiteral("n.nota_entrada = :numero_nota"));
        ASSERT_EQ(ditos.size(), 1u);
        // Both halves are needed: the number must be missing from the statement's text and present
        // as the value of its parameter. The entity comes from the receiving itself, whose code in
        // the fixture is 100.
        EXPECT_FALSE(ditos[0].text.contains(QStringLiteral("4512")));
        EXPECT_EQ(ditos[0].value(QStringLiteral("numero_nota")), QStringLiteral("4512"));
        EXPECT_EQ(ditos[0].value(QStringLiteral("codigo_entidade")), QStringLiteral("100"));
    });
}

// A category classified by weight range empties and locks the product code.
TEST(RecepcaoDetalhe, WeightRangeCategoryLocksTheProduct) {
    DetalheFixture f;
    // The receiving is opened on the scale, where the weighing area can be used. A field inside a
    // locked area counts as disabled in Qt, which would hide the difference this test looks for.
    f.recepcao(1, "E", "N", 0, 0, 0, "B");
    f.exec(
        QStringLiteral("INSERT INTO VORKA_VEN.CATEGORIA_RECEPCAO_PRODUTO (ID_CATEGORIA_RECEPCAO_PRODUTO, "
                       "CODIGO_CATEGORIA, DESCRICAO, CLASSIFICAR_POR_FAIXA_PESO) VALUES (1, 1, 'Livre', 0), "
                       "(2, 2, 'Por faixa', 1)"));
    testsupport::ScriptedModals modals;
    abre(f, 0, 1, modals, [&](Detalhe& d, platform::Query& t) {
        // A product and a minimum weight are left over from an earlier choice on purpose, so that
        // the check has something to clear.
        d.edProduto->SetValue(1201);
        d.peso_minimo = 2.7;
        t.FieldByName(QStringLiteral("CODIGO_CATEGORIA")).SetAsInteger(2);
        d.DBEditCategoriaExit();
        EXPECT_EQ(campo(t, "DESCRICAO_CATEGORIA").toString(), QStringLiteral("Por faixa"));
        EXPECT_FALSE(d.edProduto->isEnabled());
        EXPECT_FALSE(d.B_Produto->isEnabled());
        EXPECT_TRUE(d.edProduto->text().isEmpty());
        EXPECT_EQ(d.peso_minimo, 0);
        // Going back to the free category must undo the lock. Only the lock is undone by this
        // check as far as the test asks; it does not expect the old product to return.
        t.FieldByName(QStringLiteral("CODIGO_CATEGORIA")).SetAsInteger(1);
        d.DBEditCategoriaExit();
        EXPECT_TRUE(d.edProduto->isEnabled());
    });
    EXPECT_TRUE(modals.messages.empty()) << modals.messageTexts().join(u'|').toStdString();
}

// The box-number lookup of a packing-list receiving needs the packing list first: a message
// window and no search.
TEST(RecepcaoDetalhe, BoxNumberLookupAsksForThePackingListFirst) {
    DetalheFixture f;
    f.recepcao(1, "E", "R", 0, 0, 0, "B");
    // The row is of the packing-list type, but its number is removed, which gives the state of an
    // operator who has not typed it yet.
    f.exec(QStringLiteral("UPDATE VORKA_VEN.RECEPCAO_PRODUTO SET NUMERO_ROMANEIO = NULL"));
    auto l = f.lista();
    RecepcaoFixture::posiciona(*l, 1);
    testsupport::ScriptedModals modals;
    modals.acceptUnscriptedMessages();
    QString mensagem;
    // The lookup is called from inside the detail's handler, so its message window opens while the
    // detail is still open and is met by the second handler.
    modals.onForm([&](platform::Form& form) {
        static_cast<Detalhe&>(form).btnNumeroCaixaClick();
        l->MainTable->Cancel();
        return platform::mrCancel;
    });
    // This message is a form and not a message box, so it is not in the message list. Its text has
    // to be read here, while the window still exists.
    modals.onForm([&](platform::Form& form) {
        mensagem = form.findChild<QLabel*>(QStringLiteral("lblMsg"))->text();
        return platform::mrOk;
    });
    l->B_Altera->click();
    // The exact list of forms is the proof that nothing was searched: a search window would stand
    // as a third name.
    EXPECT_EQ(modals.forms, (std::vector<QString>{QStringLiteral("F_Recepcao_Produto_Detalhe"),
                                                  QStringLiteral("F_MensagemPadrao")}));
    EXPECT_EQ(mensagem, QStringLiteral("Informe o Romaneio antes!"));
}

// A receiving generated from a transfer order opens for viewing only.
TEST(RecepcaoDetalhe, TransferOrderReceivingIsViewOnly) {
    DetalheFixture f;
    f.recepcao(1, "E");
    // The link to a transfer order is what makes the receiving view-only; the number itself is
    // only required to be there.
    f.exec(QStringLiteral("UPDATE VORKA_VEN.RECEPCAO_PRODUTO SET ID_ORDEM_TRANSFERENCIA = 5"));
    testsupport::ScriptedModals modals;
    abre(f, 0, 1, modals, [&](Detalhe& d, platform::Query&) {
        EXPECT_TRUE(d.v_gerada_automatico_ordem_transferencia);
        // The lock is sampled on different kinds of control: a header field, the save button and
        // an entry-form choice. The exit button must stay usable, or the operator could not leave
        // the screen.
        EXPECT_TRUE(d.DBEdit1->isReadOnly());
        EXPECT_FALSE(d.B_Grava->isEnabled());
        EXPECT_FALSE(d.rgFormaEntrada->Item(0)->isEnabled());
        EXPECT_TRUE(d.B_Sair->isEnabled());
    });
    // The notice is given once, during the show. Since abre cancels the edit, no question about
    // saving follows it.
    EXPECT_EQ(modals.messageTexts(),
              QStringList{QStringLiteral("Recepção Gerada Automaticamente através do processo "
                                         "de Ordem de Transferência. Somente é permitido "
                                         "visualizar os dados")});
}

// The close keeps the chosen printer port in the station file; the reversal empties the last tag.
TEST(RecepcaoDetalhe, CloseKeepsThePrinterPortAndReversalEmptiesTheLastTag) {
    DetalheFixture f;
    f.recepcao(1, "E");
    f.estacaoBalanca("LPT1", 0);
    testsupport::ScriptedModals modals;
    abre(f, 0, 1, modals, [&](Detalhe& d, platform::Query&) {
        // The port chosen differs from the station's LPT1, so finding COM2 in the file can only
        // come from this choice. If the list had no such item, findText would give -1, nothing
        // would be selected and the last check would fail.
        d.cbPortaImpressora->setCurrentIndex(d.cbPortaImpressora->findText(QStringLiteral("COM2")));
        d.UltimaTag = QStringLiteral("E200341201");
        bool estorno = false;
        // Queued inside the detail's handler, so it answers the next form, which is the reversal
        // screen opened by the click below.
        modals.onForm([&](platform::Form& form) {
            // The reversal screen opens with the last tag already emptied.
            estorno = form.objectName() == QLatin1String("F_Recepcao_Produto_Estornar");
            EXPECT_EQ(d.UltimaTag.toString(), QString());
            // A new tag is set while the reversal screen is open. It must be gone when the click
            // returns, which shows that the tag is emptied a second time after the screen closes
            // and not only before it opens.
            d.UltimaTag = QStringLiteral("E200341202");
            return platform::mrCancel;
        });
        d.btnEstornarClick();
        EXPECT_TRUE(estorno);
        EXPECT_EQ(d.UltimaTag.toString(), QString());
    });
    // The file is read only after abre has returned, since the port is written when the detail
    // closes. The default is empty, so a missing entry fails the comparison.
    EXPECT_EQ(
        platform::IniFile(PastaTemporaria() + QStringLiteral("PORTIMPRESSORA.INI"))
            .ReadString(QStringLiteral("F_Recepcao_Produto_Detalhe"), QStringLiteral("PORTIMPRESSORA"), {}),
        QStringLiteral("COM2"));
}

// The product grid, whichever routine reopens it (a box registered, the received-boxes dialog,
// the reversal screen): its columns in their order, weights with three decimals, counts whole,
// no column cutting its text, and the footer sums of the receiving (thousands separated).
TEST(RecepcaoDetalhe, ProductGridAndFooterAfterEveryReopen) {
    DetalheFixture f;
    f.recepcao(1, "E");
    f.exec(QStringLiteral("UPDATE VORKA_VEN.RECEPCAO_PRODUTO SET CODIGO_ALMOXARIFADO = 3"));
    f.exec(QStringLiteral("INSERT INTO VORKA_VEN.LINHA (SEQUENCIAL_LINHA, ORIGEM, FORMA_MOVIMENTACAO) "
                          "VALUES (1, 'T', 'L')"));
    f.exec(QStringLiteral("INSERT INTO VORKA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, "
                          "DESCRICAO_FATURAMENTO, SEQUENCIAL_LINHA) VALUES "
                          "(301, 1201, 'Alcatra Resfriada Embalada', 'Alcatra', 1), "
                          "(302, 1202, 'Picanha Resfriada Embalada', 'Picanha', 1)"));
    const QStringList titulos = {"Produto", "Descrição Produto", "Peso (Kg)", "Qtd Cx",
                                 "Qtd Pcs", "Almoxarifado",      "Nome",      "Destino"};
    // The first row adds two boxes of product 1201: 600.25 + 450.5 = 1050.75 kg and 2 + 3 = 5
    // pieces. The second is the single box of 12.73 kg with 3 pieces.
    const QList<QStringList> linhas = {
        {"1201", "Alcatra Resfriada Embalada", "1050,750", "2", "5", "3", "Câmara 3", "Resfriados"},
        {"1202", "Picanha Resfriada Embalada", "12,730", "1", "3", "3", "Câmara 3", "Resfriados"},
    };
    // The footer adds the two rows: 1050.75 + 12.73 = 1063.48 kg, 5 + 3 pieces and 2 + 1 boxes.
    // The thousands point appears here and not in the grid's cells, which show "1050,750".
    const QString totais = QStringLiteral("Peso: 1.063,480   Pcs: 8   Cx: 3");

    const auto confere = [&](Detalhe& d) {
        QTableView* grade = d.cxGrid2;
        const QAbstractItemModel* modelo = grade->model();
        const QHeaderView* cabecalho = grade->horizontalHeader();
        QStringList vistos;
        // The header is walked by position on the screen and each position is turned into the
        // model's column, so the titles are compared in the order the operator sees. Hidden
        // columns are left out.
        for (int visual = 0; visual < cabecalho->count(); ++visual)
            if (!cabecalho->isSectionHidden(cabecalho->logicalIndex(visual)))
                vistos << modelo->headerData(cabecalho->logicalIndex(visual), Qt::Horizontal).toString();
        EXPECT_EQ(vistos, titulos);
        // The row count is asserted before any cell is read, so a short grid ends the comparison
        // instead of being indexed past its end.
        ASSERT_EQ(modelo->rowCount(), linhas.size());
        for (int linha = 0; linha < linhas.size(); ++linha) {
            QStringList celulas;
            for (int visual = 0; visual < titulos.size(); ++visual) {
                // The cells are taken from the first eight screen positions without asking which
                // are hidden, so the shown columns have to stand before any hidden one.
                const int coluna = cabecalho->logicalIndex(visual);
                const QString texto = modelo->index(linha, coluna).data().toString();
                celulas << texto;
                // The column must be strictly wider than the text drawn in the grid's own font; an
                // equal width would leave no room for the cell's margins.
                EXPECT_GT(grade->columnWidth(coluna), grade->fontMetrics().horizontalAdvance(texto))
                    << texto.toStdString() << " is cut";
            }
            EXPECT_EQ(celulas, linhas[linha]);
        }
        EXPECT_EQ(d.lblTotais->text(), totais);
        // Once the receiving has boxes its date can no longer be changed. Before the first route
        // the same edit is expected to be enabled.
        EXPECT_FALSE(d.AdrockDBDateTimeEdit1->isEnabled());
    };

    // The product is given by its SEQUENCIAL_PRODUTO, 301 or 302, while the grid shows its code,
    // 1201 or 1202. The first argument is the number of boxes, and QVariant(1) is the id of the
    // destination "Resfriados".
    const auto caixa = [](Detalhe& d, const char* numero, double peso, double produto, double pecas) {
        EXPECT_TRUE(d.RegistraCaixa(1, 8, QString::fromLatin1(numero), peso, produto, pecas, 0, 0, 0,
                                    RecepcaoFixture::kHoje, QVariant(1), QVariant(0), false, false));
    };
    // The order of the routes matters: the first one writes the three boxes, the other two write
    // nothing and only make the grid open again over them. That is why one expected table serves
    // for the three.
    const struct {
        const char* rota;
        std::function<void(Detalhe&)> reabre;
    } rotas[] = {
        {"boxes registered",
         [&](Detalhe& d) {
             caixa(d, "00400001", 600.25, 301, 2);
             caixa(d, "00400002", 450.5, 301, 3);
             caixa(d, "00400003", 12.73, 302, 3);
         }},
        {"received boxes", [](Detalhe& d) { d.b_Detalhe->click(); }},
        {"reversal screen", [](Detalhe& d) { d.btnEstornar->click(); }},
    };

    testsupport::ScriptedModals modals;
    abre(f, 0, 1, modals, [&](Detalhe& d, platform::Query&) {
        // One cancel is queued for each of the two dialogs that the later routes open by a click.
        // They are queued here, inside the detail, so that they do not answer the detail itself.
        modals.answerForm(platform::mrCancel).answerForm(platform::mrCancel);
        // Label printing and palletising are switched off so that registering a box does only what
        // the grid depends on.
        d.cbImprimeEtq->setChecked(false);
        d.cbPaletizar->setChecked(false);
        EXPECT_EQ(d.lblTotais->text(), QStringLiteral("Peso: 0,000   Pcs: 0   Cx: 0"));
        EXPECT_TRUE(d.AdrockDBDateTimeEdit1->isEnabled());
        for (const auto& r : rotas) {
            SCOPED_TRACE(r.rota);
            r.reabre(d);
            confere(d);
        }
    });
    // The list shows that both dialogs really opened, in the order of the routes; otherwise the
    // same grid would have been compared again without having been reopened.
    EXPECT_EQ(modals.forms,
              (std::vector<QString>{"F_Recepcao_Produto_Detalhe", "F_Recepcao_Produto_Detalhe_Item",
                                    "F_Recepcao_Produto_Estornar"}));
}

// The product grid after each box, kept from the boxes written, shows what reading the receiving
// again shows: the same rows in the same order, every sum, average and total, and the footer;
// through new rows, boxes of one call, a box without pieces, a box put on a pallet, a refused box
// and a box reversed on the reversal screen.
TEST(RecepcaoDetalhe, ProductGridAfterEachBoxEqualsReadingTheReceivingAgain) {
    DetalheFixture f;
    f.recepcao(1, "E");
    f.estacaoBalanca("LPT1", 0);
    f.exec(QStringLiteral("UPDATE VORKA_VEN.RECEPCAO_PRODUTO SET CODIGO_ALMOXARIFADO = 3"));
    f.exec(QStringLiteral("INSERT INTO VORKA_VEN.LINHA (SEQUENCIAL_LINHA, ORIGEM, FORMA_MOVIMENTACAO) "
                          "VALUES (1, 'T', 'L')"));
    f.exec(QStringLiteral("INSERT INTO VORKA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, "
                          "DESCRICAO_FATURAMENTO, SEQUENCIAL_LINHA) VALUES "
                          "(301, 1201, 'Alcatra Resfriada Embalada', 'Alcatra', 1), "
                          "(302, 1202, 'Picanha Resfriada Embalada', 'Picanha', 1)"));

    // The grid's rows against the same query run afresh, value by value and as shown.
    const auto confere = [](Detalhe& d) {
        // The grid's own query is only read. A second query takes over its text and reads
        // receiving 1 from the database, so a difference can only come from the way the grid was
        // kept up to date.
        platform::Query& grade = *d.Q_Item_Recepcao_Produto;
        platform::Query releitura(QStringLiteral("Data_Base"));
        releitura.SQL().SetText(grade.Text());
        releitura.ParamByName(QStringLiteral("id_recepcao_produto")).SetValue(1);
        releitura.Open();
        // The footer is compared with the totals computed from the fresh rows by the same routine
        // and formats, so the sums are tested and not the formatting.
        EXPECT_EQ(d.lblTotais->text(), detailform::ItemTotals(releitura, ",0.000", ",0"));
        // Rows and columns are compared by position, so the counts have to agree before the loops
        // start. This also makes a different row order show up as differing values.
        ASSERT_EQ(grade.RecordCount(), releitura.RecordCount());
        ASSERT_EQ(grade.FieldCount(), releitura.FieldCount());
        for (int linha = 0; linha < grade.RecordCount(); ++linha)
            for (int i = 0; i < grade.FieldCount(); ++i) {
                const platform::Field& campo = grade.Fields(i);
                SCOPED_TRACE(campo.FieldName().toStdString() + " of row " + std::to_string(linha));
                const QVariant mantido = grade.DisplayValue(linha, i);
                const QVariant lido = releitura.DisplayValue(linha, i);
                // Null is compared apart from the text, since a null and an empty value may be
                // shown alike.
                EXPECT_EQ(mantido.isNull(), lido.isNull());
                EXPECT_EQ(campo.DisplayTextOf(mantido), campo.DisplayTextOf(lido));
                bool numero = false;
                const double esperado = lido.toDouble(&numero);
                if (numero && !lido.isNull()) {
                    // Sums kept by adding box after box can differ from the database's sums in the
                    // last digits, so the tolerance is relative: about 0.000001 for 1050.75, and
                    // never less than 0.000000001 for values below 1.
                    EXPECT_NEAR(mantido.toDouble(), esperado, 1e-9 * std::max(1.0, std::abs(esperado)));
                }
            }
    };

    // Unlike the helper of the previous test it returns the result instead of expecting true,
    // because one step must be refused.
    const auto registra = [](Detalhe& d, int caixas, const char* numero, double peso, double produto,
                             double pecas, int destino) {
        return d.RegistraCaixa(caixas, 8, QString::fromLatin1(numero), peso, produto, pecas, 0, 0, 0,
                               RecepcaoFixture::kHoje, QVariant(destino), QVariant(0), false, false);
    };
    // The steps build on one another in one receiving, so their order cannot be changed freely.
    // "00400001" is refused because the first step registered it, and the steps after the reversal
    // count on the grid having been read again.
    const struct Passo {
        const char* nome;
        int caixas; // boxes of the call; 0: the reversal of box "00400002"
        const char* numero;
        double peso;
        double produto;
        double pecas;
        int destino;
        bool registra;  // whether the call registers its boxes
        bool palete;    // palletising on
        bool releitura; // the receiving's boxes are read again (a row the grid has not shown yet,
                        // a refused call, the reversal screen), else none of them is read
    } passos[] = {
        {"first box of the receiving", 1, "00400001", 600.25, 301, 2, 1, true, false, true},
        {"same row", 1, "00400002", 450.5, 301, 3, 1, true, false, false},
        {"new product", 1, "00400003", 12.73, 302, 3, 1, true, false, true},
        {"average piece of a third", 1, "00400004", 10, 302, 3, 1, true, false, false},
        {"three boxes in one call", 3, "00400005", 4.2, 301, 1, 1, true, false, false},
        {"same product, other destination, no pieces", 1, "00400006", 7.5, 301, 0, 2, true, false, true},
        {"box put on a pallet", 1, "00400007", 5.125, 302, 2, 1, true, true, false},
        {"a box already received", 1, "00400001", 1, 301, 1, 1, false, false, true},
        {"reversal", 0, "00400002", 0, 301, 0, 1, true, false, true},
        {"after the reversal", 1, "00400008", 3.3, 301, 1, 1, true, false, false},
        {"no pieces again", 1, "00400009", 2.25, 301, 0, 2, true, false, false},
    };

    testsupport::ScriptedModals modals;
    abre(f, 0, 1, modals, [&](Detalhe& d, platform::Query&) {
        d.cbImprimeEtq->setChecked(false);
        for (const Passo& p : passos) {
            SCOPED_TRACE(p.nome);
            // The check box is clicked, not set, so that its click rules run and the pallet panel
            // follows. The next line makes sure of that before any box is registered.
            if (p.palete != d.cbPaletizar->isChecked())
                d.cbPaletizar->click();
            ASSERT_EQ(d.pnlPaletizar->isHidden(), !p.palete);
            // The log is emptied at each step, so the readings counted below belong to this step
            // alone.
            f.db.log().clear();
            if (p.caixas == 0) {
                const QVariant id = f.valor(QStringLiteral("SELECT ID_ITEM_RECEPCAO_PRODUTO FROM "
                                                           "VORKA_VEN.ITEM_RECEPCAO_PRODUTO WHERE "
                                                           "NUMERO_CAIXA = '%1'")
                                                .arg(QString::fromLatin1(p.numero)));
                // The box is removed directly, in a transaction of its own, as the work of the
                // reversal screen would be. The commit comes before the screen is opened, which is
                // then only cancelled: its return is what makes the grid read the receiving again.
                platform::Database& banco = platform::Database::ByName(QStringLiteral("Data_Base"));
                banco.StartTransaction();
                ExcluiCaixaRecebida(id.toDouble(), 0);
                banco.Commit();
                modals.answerForm(platform::mrCancel);
                d.btnEstornar->click();
            } else {
                // A duplicate is answered with a form, not a message box, so an answer has to be
                // waiting for it before the call.
                if (!p.registra)
                    modals.answerForm(platform::mrOk); // the refusal's large-font message
                EXPECT_EQ(registra(d, p.caixas, p.numero, p.peso, p.produto, p.pecas, p.destino), p.registra);
            }
            int leituras = 0;
            // A reading of the grid is recognised by its exact statement text. Only whether there
            // was one is compared, not how many.
            for (const auto& e : f.db.log().entries())
                leituras += e.text == d.Q_Item_Recepcao_Produto->Text() ? 1 : 0;
            EXPECT_EQ(leituras > 0, p.releitura);
            confere(d);
        }
    });
    // Without this the pallet step could pass with the box registered as an ordinary one.
    EXPECT_GT(f.valor(QStringLiteral("SELECT COUNT(*) FROM VORKA_VEN.ITEM_RECEPCAO_PRODUTO WHERE ID_PALLET "
                                     "IS NOT NULL"))
                  .toInt(),
              0);
    // The steps register 1 + 1 + 1 + 1 + 3 + 1 + 1 = 9 boxes, the duplicate adds none, the
    // reversal takes one away and the last two steps add two, which leaves 10.
    EXPECT_EQ(f.valor(QStringLiteral("SELECT COUNT(*) FROM VORKA_VEN.ITEM_RECEPCAO_PRODUTO")).toInt(), 10);
}

// What the operator sees of the products after each box (the grid, kept from the boxes written,
// and its footer) is what the screen shows when it is painted afresh: the rows' cells that
// changed were repainted, those that did not still show their values.
TEST(RecepcaoDetalhe, TheProductsOnTheScreenAfterEachBoxAreWhatAFreshPaintShows) {
    DetalheFixture f;
    f.recepcao(1, "E");
    f.exec(QStringLiteral("UPDATE VORKA_VEN.RECEPCAO_PRODUTO SET CODIGO_ALMOXARIFADO = 3"));
    f.exec(QStringLiteral("INSERT INTO VORKA_VEN.LINHA (SEQUENCIAL_LINHA, ORIGEM, FORMA_MOVIMENTACAO) "
                          "VALUES (1, 'T', 'L')"));
    f.exec(QStringLiteral("INSERT INTO VORKA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, "
                          "DESCRICAO_FATURAMENTO, SEQUENCIAL_LINHA) VALUES "
                          "(301, 1201, 'Alcatra Resfriada Embalada', 'Alcatra', 1), "
                          "(302, 1202, 'Picanha Resfriada Embalada', 'Picanha', 1)"));
    const struct {
        const char* numero;
        double peso;
        double produto;
        double pecas;
    } caixas[] = {
        {"00400001", 600.25, 301, 2}, {"00400002", 450.5, 301, 3}, {"00400003", 12.73, 302, 3},
        {"00400004", 10, 302, 3},     {"00400005", 4.2, 301, 1},
    };

    testsupport::ScriptedModals modals;
    abre(f, 0, 1, modals, [&](Detalhe& d, platform::Query&) {
        d.cbImprimeEtq->setChecked(false);
        d.cbPaletizar->setChecked(false);
        // The form is shown explicitly and its first events handled, because the comparison needs
        // real pixels on the screen.
        d.show();
        QApplication::processEvents();
        // The screen's pixels over the products group, and the window painted afresh there.
        const auto igual = [&d] {
            // Two rounds are run so that repaints requested while the first is being handled are
            // also done before the pixels are taken.
            QApplication::processEvents();
            QApplication::processEvents();
            // The group's rectangle is turned into the form's coordinates, which both pictures
            // below use, so they cover the same pixels.
            const QRect area(d.GroupBoxProdutos->mapTo(&d, QPoint(0, 0)), d.GroupBoxProdutos->size());
            // This picture is taken from the screen without asking the widgets to paint, so a cell
            // that was not repainted still shows its old value here.
            const QImage tela =
                d.screen()->grabWindow(d.winId(), area.x(), area.y(), area.width(), area.height()).toImage();
            // grab makes the widgets paint themselves anew. The result is brought to the other
            // picture's format because two images of different formats never compare equal.
            const QImage nova = d.grab(area).toImage().convertToFormat(tela.format());
            // An empty picture means that the screen could not be read, and counts as a difference
            // instead of passing.
            return !tela.isNull() && tela == nova;
        };
        // The two pictures must agree before the first box. If they did not, a later difference
        // would say nothing about the repainting.
        ASSERT_TRUE(igual());
        for (const auto& c : caixas) {
            SCOPED_TRACE(c.numero);
            ASSERT_TRUE(d.RegistraCaixa(1, 8, QString::fromLatin1(c.numero), c.peso, c.produto, c.pecas, 0, 0,
                                        0, RecepcaoFixture::kHoje, QVariant(1), QVariant(0), false, false));
            EXPECT_TRUE(igual());
        }
        // The footer is the sum of the five boxes: 600.25 + 450.5 + 12.73 + 10 + 4.2 = 1077.68 kg
        // and 2 + 3 + 3 + 3 + 1 = 12 pieces.
        EXPECT_EQ(d.lblTotais->text(), QStringLiteral("Peso: 1.077,680   Pcs: 12   Cx: 5"));
    });
}

// The statements of a registration call on the detail, in order: per box its number (boxes 2..),
// the duplicate check, the row's id and the row; one transaction; then the product grid reads the
// receiving only when it has not shown the boxes' row yet. Nothing else is sent.
TEST(RecepcaoDetalhe, RegistrationSendsItsStatementsAndNoOthers) {
    DetalheFixture f;
    f.recepcao(1, "E");
    f.exec(QStringLiteral("UPDATE VORKA_VEN.RECEPCAO_PRODUTO SET CODIGO_ALMOXARIFADO = 3"));
    f.exec(QStringLiteral("INSERT INTO VORKA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) "
                          "VALUES (301, 1201, 'Alcatra')"));
    const QString numero = QStringLiteral("box number");
    const QString duplicada = QStringLiteral("duplicate check");
    const QString id = QStringLiteral("row id");
    const QString linha = QStringLiteral("box row");
    const QString grade = QStringLiteral("product grid");
    const QString inicio = QStringLiteral("<start>");
    const QString fim = QStringLiteral("<commit>");
    // The cases share one detail and run in order: the second expects no grid reading because the
    // first has already brought the row into the grid. In the third, the first box uses the number
    // passed in, so "box number" appears only twice for three boxes, and one start and one commit
    // enclose the whole call.
    const struct {
        const char* nome;
        int caixas;
        const char* numero;
        QStringList esperados;
    } casos[] = {
        {"first box: the grid reads the receiving",
         1,
         "00500001",
         {inicio, duplicada, id, linha, fim, grade}},
        {"next box of the same row", 1, "00500002", {inicio, duplicada, id, linha, fim}},
        {"three boxes in one call",
         3,
         "00500003",
         {inicio, duplicada, id, linha, numero, duplicada, id, linha, numero, duplicada, id, linha, fim}},
    };
    testsupport::ScriptedModals modals;
    abre(f, 0, 1, modals, [&](Detalhe& d, platform::Query&) {
        d.cbImprimeEtq->setChecked(false);
        // Each pair is a fragment of a statement and the label it gets. The fragments are compared
        // without regard to case, but spacing counts, so a reformatted statement may lose its
        // label.
        const QList<QPair<QString, QString>> nomes = {
            {QStringLiteral("sq_numero_caixa.nextval"), numero},
            {QStringLiteral("FROM VORKA_VEN.ITEM_RECEPCAO_PRODUTO I"), duplicada},
            {QStringLiteral("SQ_ITEM_RECEPCAO_PRODUTO.NEXTVAL"), id},
            {QStringLiteral("INTO VORKA_VEN.ITEM_RECEPCAO_PRODUTO"), linha},
        };
        for (const auto& c : casos) {
            SCOPED_TRACE(c.nome);
            f.db.log().clear();
            EXPECT_TRUE(d.RegistraCaixa(c.caixas, 8, QString::fromLatin1(c.numero), 10, 301, 1, 0, 0, 0,
                                        RecepcaoFixture::kHoje, QVariant(1), QVariant(0), false, false));
            QStringList enviados;
            for (const auto& e : f.db.log().entries()) {
                using Kind = testsupport::LoggedStatement::Kind;
                // Starts, commits and rollbacks are logged beside the statements. A rollback gets
                // a label that no case expects, so it shows up as a difference.
                if (e.kind != Kind::Execute) {
                    enviados << (e.kind == Kind::Start    ? inicio
                                 : e.kind == Kind::Commit ? fim
                                                          : "<rollback>");
                    continue;
                }
                // A statement that matches no fragment keeps its own text with the spaces reduced,
                // so an unexpected one can be read in the failure.
                QString nome = e.text.simplified();
                // The loop does not stop at the first match: a statement that contains several
                // fragments takes the label of the last one in the list.
                for (const auto& [trecho, n] : nomes)
                    if (e.text.contains(trecho, Qt::CaseInsensitive))
                        nome = n;
                // The grid's statement is recognised by its whole text, and this wins over any
                // label its fragments may have given it.
                enviados << (e.text == d.Q_Item_Recepcao_Produto->Text() ? grade : nome);
            }
            // The lists are joined into one line each, so a failure prints both sequences in full
            // and the differing step can be seen.
            EXPECT_EQ(enviados.join(QStringLiteral(" | ")).toStdString(),
                      c.esperados.join(QStringLiteral(" | ")).toStdString());
        }
    });
}

// Two faults at show time speak in the order of the show: the refused manual entry (the entry
// form's step) before the view-only notice of a receiving generated from a transfer order.
TEST(RecepcaoDetalhe, ShowRefusesManualEntryBeforeSayingTheReceivingIsViewOnly) {
    DetalheFixture f;
    // Manual entry is already stored in the row, so its login and permission are asked during the
    // show, without a click.
    f.recepcao(1, "E", "N", 0, 0, 0, "M");
    f.exec(QStringLiteral("UPDATE VORKA_VEN.RECEPCAO_PRODUTO SET ID_ORDEM_TRANSFERENCIA = 5"));
    f.db.exec(QStringLiteral("UPDATE VORKA_RH.FUNCIONARIO SET PESO_MANUAL = 0"));
    // abre is not used because it cancels the edit before the close. Here the changed record has
    // to stay, so that the question about saving is asked as the third message.
    auto l = f.lista();
    RecepcaoFixture::posiciona(*l, 1);
    testsupport::ScriptedModals modals;
    // The two notices, then the close's question on the changed entry form: not saved.
    modals.answerMessage(platform::mrOk).answerMessage(platform::mrOk).answerMessage(platform::mrNo);
    // The login is queued first because it opens during the show, before the detail's own handler
    // is reached. The login is proved, so the refusal comes from the missing permission alone.
    modals.onForm([](platform::Form& form) {
        EXPECT_EQ(form.objectName(), QStringLiteral("F_Login"));
        TF_Login::LoginConectou()(true);
        return platform::mrOk;
    });
    modals.onForm([&](platform::Form& form) {
        auto& d = static_cast<Detalhe&>(form);
        // The refused manual entry has fallen back to the reader. This is also the change that
        // makes the close ask about saving.
        EXPECT_EQ(campo(*l->MainTable, "Forma Entrada").toString(), QStringLiteral("L"));
        EXPECT_FALSE(d.vLoginManual);
        EXPECT_TRUE(d.v_gerada_automatico_ordem_transferencia);
        return platform::mrCancel;
    });
    l->B_Altera->click();
    // The texts are compared as an ordered list, so the two notices in the opposite order would
    // fail even though both were given.
    EXPECT_EQ(modals.messageTexts(),
              (QStringList{QStringLiteral("Usuário sem permissão para esta Operação! "),
                           QStringLiteral("Recepção Gerada Automaticamente através do processo de Ordem de "
                                          "Transferência. Somente é permitido visualizar os dados"),
                           QStringLiteral("Dados alterados. Deseja gravar o registro?")}));
    // No answer may be left over: an unused one would mean that a form or message planned above
    // never appeared.
    EXPECT_TRUE(modals.scriptDone());
}
