// The header rules run in a fixed order and the first refusal wins: a row with two faults at
// once is refused for the earlier rule. Each pair below is two neighbouring rules; where the
// later rule can refuse on its own, the row with only its fault shows that its fault was
// really there, so that running the two rules the other way round fails the pair.
#include "platform/base/Exceptions.h"
#include "platform/data/Query.h"
#include "receiving/detail/U_Recepcao_Produto_Detalhe.h"
#include "receiving/support/RecepcaoFixture.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <functional>
#include <gtest/gtest.h>

using namespace plant;

namespace {

using Campos = std::function<void(platform::Query&)>;
using Banco = std::function<void(RecepcaoFixture&)>;

// Names such as "Código Entidade" are accented UTF-8 literals, so fromUtf8 is needed for
// FieldByName to find the column. Passing a default QVariant() is how the faults below blank a
// required field.
void set(platform::Query& t, const char* campo, const QVariant& valor) {
    t.FieldByName(QString::fromUtf8(campo)).SetValue(valor);
}

// One fault of a header row: what the database and the row need for it, and the text of its
// refusal (null for the operator's large-font message, a form of its own).
struct Falha {
    // Runs after the receiving is stored and before the list is built, so the list already loads
    // the faulty data. Null when the fault needs nothing in the database.
    Banco banco;
    // Runs last, on the row being edited or appended. Some faults ignore the query and change the
    // detail form instead, through its global pointer.
    Campos campos;
    const char* texto;
};

// The trailing blank belongs to the expected text: refusaCom compares the whole string, so
// trimming it would fail the pairs that use it.
const char* const kDocumentoVazio = "É necessário informar o número do documento! ";
const char* const kEntidadeInativa =
    "Atenção! Essa Entidade encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ";
const char* const kTransportadoraInativa =
    "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ";
const char* const kPecuaristaInativo =
    "Atenção! Esse Pecuarista encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ";
const char* const kPesagemAusente =
    "ATENÇÃO! É necessário informar a Pesagem Balanção, pois o Parâmetro \"Solicita Placa do Caminhão\" "
    "está marcado. Por favor verifique.";
const char* const kTransportadoraAusente =
    "ATENÇÃO. É Obrigatório informar a Transportadora. Por favor verifique.";
const char* const kConsistenciaTransferencia =
    "ATENÇÃO! Não foi encontrado Consistência Entrada na Trasnferência de Produtos para o Documento "
    "informado. Por favor Verifique.";
// OP 77 is the ID_TABELA_PCP that kLoteRetido gives its lot; the two numbers must change together.
const char* const kLoteNaOp =
    "Operação não permitida! É necessário primeiro encerrar a OP 77 Por favor, verifique!";

// Both functions are null because the fault is the receiving type itself, which the pair supplies
// through list index 4 and letter "R".
const Falha kRastreado{nullptr, nullptr,
                       "Não é possível informar uma Recepção de Rastreados! Utilize o Cadastro de Recepção "
                       "Produto."};
const Falha kEncerrada{
    [](RecepcaoFixture& f) {
        // No WHERE clause is needed, since the database of one run holds a single receiving.
        f.exec(QStringLiteral("UPDATE VORKA_VEN.RECEPCAO_PRODUTO SET DATA_ENCERRAMENTO = 46000"));
    },
    nullptr, "Não é permitido alterar uma recepção já encerrada!"};
const Falha kSemEntidade{nullptr, [](platform::Query& t) { set(t, "Código Entidade", QVariant()); },
                         "O campo entidade é obrigatório. Verifique!"};
// This fault sits in the detail form and not in the row. It is set from the row step because that
// step runs after f.lista().
const Falha kSemOrdemCompra{nullptr, [](platform::Query&) { F_Recepcao_Produto_Detalhe->vObrigatorioOC = 1; },
                            "A ordem de compra é campo obrigatório. Verifique!"};
const Falha kSemData{nullptr, [](platform::Query& t) { set(t, "Data Recepção", QVariant()); },
                     "O campo Data Recepção é obrigatório. Verifique!"};
// Both halves are needed: the first stores a box without a store, the second opens the detail's
// item query on receiving 1, the id refusaCom gives the stored row.
const Falha kCaixasSemAlmoxarifado{
    [](RecepcaoFixture& f) { f.caixaSemAlmoxarifado(); },
    [](platform::Query&) {
        platform::Query& itens = *F_Recepcao_Produto_Detalhe->Q_Item_Recepcao_Produto;
        itens.ParamByName(QStringLiteral("ID_RECEPCAO_PRODUTO")).SetAsInteger(1);
        itens.Open();
    },
    "O campo Almoxarifado é obrigatório. Verifique!"};
// No step in these faults inserts a local export order 99, so the lookup finds nothing.
const Falha kPedidoLocalDesconhecido{nullptr,
                                     [](platform::Query& t) { set(t, "SEQUENCIAL_PEDIDO_EXPORT_LOCAL", 99); },
                                     "Pedido Exportação Local informado não encontrado!"};
// Clearing the loading list number is a fault only for a row whose document type is "R", so the
// pairs that use it store their receiving with "R".
const Falha kSemRomaneio{nullptr, [](platform::Query& t) { set(t, "NUMERO_ROMANEIO", QVariant()); },
                         kDocumentoVazio};
// Builds the chain from the document to a lot that is not released: note 555 points to order 8,
// order 8 has item 81, item 81 has lot 811, and entry lot 9 refers to 811 with LIBERADO 0 and OP
// 77. The row then names note 555. Breaking one link would leave the lot out of reach and the
// refusal would not come.
const Falha kLoteRetido{
    [](RecepcaoFixture& f) {
        f.exec(QStringLiteral(
            "INSERT INTO VORKA_FIN.CLIENTE (CODIGO_CLIENTE, CGC, ID_ENTIDADE) VALUES (40, '222', 10)"));
        f.exec(QStringLiteral(
            "INSERT INTO VORKA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, "
            "CODIGO_EMPRESA, NOTA_SAIDA, SERIE, CODIGO_CLIENTE) VALUES (1, 8, 1, 555, '1', 40)"));
        f.exec(QStringLiteral("INSERT INTO VORKA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
                              "SEQUENCIAL_PRODUTO) VALUES (81, 8, 7)"));
        f.exec(QStringLiteral("INSERT INTO VORKA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, "
                              "SEQUENCIAL_ITEM_PEDIDO, QUANTIDADE) VALUES (811, 81, 1)"));
        f.exec(QStringLiteral("INSERT INTO VORKA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_ITEM_PEDIDO_LOTE, "
                              "LIBERADO, ID_TABELA_PCP) VALUES (9, 811, 0, 77)"));
    },
    [](platform::Query& t) { set(t, "Número Nota Entrada", 555); }, kLoteNaOp};
const Falha kSemPesagem{[](RecepcaoFixture& f) { f.parametro("SOLICITA_PLACA_RECEPCAO", 1); }, nullptr,
                        kPesagemAusente};
const Falha kSemTransportadora{[](RecepcaoFixture& f) { f.parametro("OBRIG_INF_TRANSP_RECEPCAO", 1); },
                               nullptr, kTransportadoraAusente};
const Falha kSemConsistenciaTransferencia{
    [](RecepcaoFixture& f) { f.parametro("VALIDA_DOC_REC_TRANSF_PRODUTO", 1); }, nullptr,
    kConsistenciaTransferencia};
const Falha kEntidadeInativaNaLinha{nullptr, [](platform::Query& t) { set(t, "Código Entidade", 101); },
                                    kEntidadeInativa};
const Falha kTransportadoraInativaNaLinha{
    nullptr, [](platform::Query& t) { set(t, "SEQUENCIAL_TRANSPORTADORA", 6); }, kTransportadoraInativa};
const Falha kPecuaristaInativoNaLinha{nullptr, [](platform::Query& t) { set(t, "CODIGO_PECUARISTA", 101); },
                                      kPecuaristaInativo};
// The fault is the detail being on screen. The null text tells refusaCom to expect one form and no
// message.
const Falha kAlmoxarifadoNoDetalhe{nullptr, [](platform::Query&) { F_Recepcao_Produto_Detalhe->Show(); },
                                   nullptr};
// Uses the same note number as kLoteRetido but without its chain, so 555 is simply a note for
// which nothing was stored. The setting is changed before the list is built.
const Falha kSemConsistenciaEntrada{
    [](RecepcaoFixture& f) {
        f.exec(QStringLiteral("UPDATE VORKA.CONFIG_VORKA SET VERSAO_CONTROLE_ESTOQUE = 2"));
    },
    [](platform::Query& t) { set(t, "Número Nota Entrada", 555); },
    "Documento Inválido! Nota de Entrada não localizada na Consistência de Entrada para a Entidade "
    "Informada. Por favor verifique."};

struct Par {
    const char* nome;
    int tipo;              // index of the list's type
    const char* tipoLinha; // type letter of the stored receiving
    const char* documento; // its TIPO_DOCUMENTO
    // When true the posted row is appended, so its type comes from the list index and not from the
    // stored receiving.
    bool novo;
    // Faults are held by value and copied while the program starts. Objects of one source file are
    // initialised in the order they are written, so the faults have to stay above kPares.
    Falha primeira;
    Falha segunda;
    bool segundaSozinha; // the later fault refuses without the earlier one
};

// The neighbour of a rule depends on the type. After the store comes the document for type 0, but
// the local export order for type 2; after the document comes the held lot for type 1, but the
// weighing for type 0. The traced pair ends in false because its first fault is the type: a row
// with only the missing entity would still be refused as traced.
const Par kPares[] = {
    {"traced product before entity", 4, "R", "X", true, kRastreado, kSemEntidade, false},
    {"closed row before entity", 0, "E", "X", false, kEncerrada, kSemEntidade, true},
    {"entity before purchase order", 0, "E", "X", false, kSemEntidade, kSemOrdemCompra, true},
    {"purchase order before date", 0, "E", "X", false, kSemOrdemCompra, kSemData, true},
    {"date before store", 0, "E", "X", false, kSemData, kCaixasSemAlmoxarifado, true},
    {"store before local export order", 2, "X", "X", false, kCaixasSemAlmoxarifado, kPedidoLocalDesconhecido,
     true},
    {"store before document", 0, "E", "R", false, kCaixasSemAlmoxarifado, kSemRomaneio, true},
    // A local export order that exists skips the document, so the document cannot refuse alone.
    {"local export order before document", 2, "X", "R", false, kPedidoLocalDesconhecido, kSemRomaneio, false},
    {"document before held lot", 1, "N", "R", false, kSemRomaneio, kLoteRetido, true},
    {"held lot before carrier active", 1, "N", "X", false, kLoteRetido, kTransportadoraInativaNaLinha, true},
    {"document before weighing", 0, "E", "R", false, kSemRomaneio, kSemPesagem, true},
    {"weighing before carrier", 0, "E", "X", false, kSemPesagem, kSemTransportadora, true},
    {"carrier before transfer consistency", 0, "E", "X", false, kSemTransportadora,
     kSemConsistenciaTransferencia, true},
    {"transfer consistency before entity active", 0, "E", "X", false, kSemConsistenciaTransferencia,
     kEntidadeInativaNaLinha, true},
    {"entity active before carrier active", 0, "E", "X", false, kEntidadeInativaNaLinha,
     kTransportadoraInativaNaLinha, true},
    {"carrier active before producer active", 0, "E", "X", false, kTransportadoraInativaNaLinha,
     kPecuaristaInativoNaLinha, true},
    {"producer active before store on the detail", 0, "E", "X", false, kPecuaristaInativoNaLinha,
     kAlmoxarifadoNoDetalhe, true},
    {"store on the detail before entry consistency", 0, "E", "X", false, kAlmoxarifadoNoDetalhe,
     kSemConsistenciaEntrada, true},
};

// Posts the row of one receiving with the given faults and checks that the refusal is the
// expected one: its message, or the operator's message form when the text is null.
void refusaCom(const Par& p, std::initializer_list<const Falha*> falhas, const char* esperado) {
    // A new fixture for each call keeps the parameters and rows of one fault out of the next
    // check.
    RecepcaoFixture f;
    f.recepcao(1, p.tipoLinha, p.documento);
    // The receiving's loading list exists: the document refuses only by a fault of the row.
    if (QByteArray(p.documento) == "R")
        f.exec(QStringLiteral("INSERT INTO VORKA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO) VALUES (10)"));
    for (const Falha* falha : falhas)
        if (falha->banco)
            falha->banco(f);
    auto l = f.lista(p.tipo);
    // Without this box the row closed by kEncerrada would be filtered out and there would be
    // nothing to edit.
    l->cbEncerrados->setChecked(true);
    l->AtualizaGrid();
    platform::Query& t = *l->MainTable;
    if (p.novo)
        t.Append();
    else
        t.Edit();
    // Field values can be set only once the row is in insert or edit state, so this loop has to
    // follow Append or Edit.
    for (const Falha* falha : falhas)
        if (falha->campos)
            falha->campos(t);
    testsupport::ScriptedModals modals;
    modals.acceptUnscriptedMessages();
    // The handler must be in place before Post, because the form opens and closes while Post is
    // still running.
    if (!esperado)
        modals.onForm([](platform::Form&) { return platform::mrOk; });
    // EAbort is the silent exception: the operator has already seen the reason in a dialog, and
    // the exception only stops the post.
    EXPECT_THROW(t.Post(), platform::EAbort);
    if (!esperado) {
        EXPECT_EQ(modals.forms.size(), 1u);
        EXPECT_TRUE(modals.messages.empty()) << modals.messageTexts().join(u'|').toStdString();
        return;
    }
    EXPECT_TRUE(modals.forms.empty());
    // ASSERT rather than EXPECT, since the next line indexes the first message and must not run on
    // an empty list.
    ASSERT_EQ(modals.messages.size(), 1u);
    EXPECT_EQ(modals.messages[0].text, QString::fromUtf8(esperado));
}

} // namespace

// For "date before store", the row with both faults must give the date message and the row with
// only the box fault the store message. Both traces name the pair, so a failure tells which of the
// two runs broke.
TEST(OrdemRegrasCabecalho, TheEarlierOfTwoFaultsRefusesThePost) {
    for (const Par& p : kPares) {
        SCOPED_TRACE(p.nome);
        {
            SCOPED_TRACE("both faults");
            refusaCom(p, {&p.primeira, &p.segunda}, p.primeira.texto);
        }
        if (p.segundaSozinha) {
            SCOPED_TRACE("the later fault alone");
            refusaCom(p, {&p.segunda}, p.segunda.texto);
        }
    }
}
