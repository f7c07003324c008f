/*
 * Writes boxes, hook racks and pallets to the database and works out the number and weight a box
 * gets. GravaRegistroCaixa supplies the transaction: the inserts and the pallet update neither
 * start nor commit one themselves, so the caller's transaction decides whether they last. A box
 * row starts as a list of ColunaCaixa, which TextoInsereItemRecepcao turns into the statement and
 * InsereItemRecepcao binds and runs. A step run as Grava reports failure by throwing, and
 * GravaRegistroCaixa shows the text and rolls back.
 */
#include "receiving/box/PassosRegistroCaixa.h"

#include "core/DataBaseAlias.h"
#include "core/U_VORKA.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ModalResult.h"
#include "receiving/box/RegistraCaixa.h"

#include <QStringList>
#include <cmath>

namespace plant {

namespace {

QString MensagemDe(const std::exception& erro) {
    if (const auto* e = dynamic_cast<const platform::Exception*>(&erro))
        return e->message();
    return QString::fromUtf8(erro.what());
}

} // namespace

bool GravaRegistroCaixa(const std::function<void()>& Grava, const std::function<void()>& AposCommit) {
    platform::Database& banco = platform::Database::ByName(kDataBase);
    // A transaction that is already open is joined, not nested, so the commit or rollback below
    // ends the caller's earlier work as well.
    if (!banco.InTransaction())
        banco.StartTransaction();
    bool completo = false;
    try {
        Grava();
        completo = true;
    } catch (const std::exception& erro) {
        platform::MessageDlg(QStringLiteral("Problemas ao Gravar o Item da Recepção!\r") + MensagemDe(erro),
                             platform::MsgDlgType::Error, platform::mbOK);
        if (banco.InTransaction())
            banco.Rollback();
    }
    // After a failure the rollback has already ended the transaction, so there is nothing left to
    // commit here.
    if (banco.InTransaction())
        banco.Commit();
    // This stands outside the try block: an error in AposCommit goes to the caller and can no
    // longer undo the committed boxes.
    if (completo && AposCommit)
        AposCommit();
    return completo;
}

QString NovoNumeroCaixa(const QString& Prefixo, int Digitos) {
    // Sequence value 123 with Prefixo 045 gives 123045, which 8 Digitos turn into 00123045.
    const QString gerado =
        platform::FormatFloat(QStringLiteral("0"), double(BuscaProximaSequenceCaixa())) + Prefixo;
    const double valor = gerado.toDouble();
    const QString numero =
        platform::FormatFloat(Digitos > 0 ? QString(Digitos, QLatin1Char('0')) : QString(), valor).trimmed();
    // The value is tested besides the text, because 0 formatted with 8 digits would be 00000000,
    // which is not empty.
    if (numero.isEmpty() || valor == 0) {
        platform::MessageBox(
            QStringLiteral(
                "Problemas ao gerar um numero de caixa novo.\r\nProcesso não concluído na totalidade!"),
            QStringLiteral(".:: Advertência ::."), platform::MB_ICONERROR);
        platform::Abort();
    }
    return numero;
}

double PesoCaixaRegistro(double Peso, int I, int N, bool Resto, long double PesoGancheira,
                         long double Lancado, const QString& Numero) {
    double peso = Peso;
    if (Resto && N > 1 && I == N)
        peso = std::round(double(PesoGancheira - Lancado) * 1000.0) / 1000.0;
    // The negated test refuses a NaN as well as zero and negative weights.
    if (!(peso > 0))
        throw platform::Exception(QStringLiteral("Peso inválido para a caixa ") + Numero +
                                  QStringLiteral(": o peso deve ser maior que zero."));
    return peso;
}

// Only names go into the text, unquoted; the values are bound later. Colunas must not be empty, or
// both lists of the statement would be empty too.
QString TextoInsereItemRecepcao(const QString& Inicio, const std::vector<ColunaCaixa>& Colunas) {
    QStringList nomes, parametros;
    for (const ColunaCaixa& coluna : Colunas) {
        nomes << QString::fromLatin1(coluna.nome);
        parametros << QStringLiteral(":") + QString::fromLatin1(coluna.nome);
    }
    return Inicio + QStringLiteral(" (") + nomes.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
           parametros.join(QStringLiteral(", ")) + QStringLiteral(")");
}

void InsereItemRecepcao(const QString& Inicio, const std::vector<ColunaCaixa>& Colunas) {
    platform::Query insert(kDataBase); // Q_AddItemRecepcao
    insert.SQL().Add(TextoInsereItemRecepcao(Inicio, Colunas));
    // The type goes along with the value, so a null is still bound with its column's type.
    for (const ColunaCaixa& coluna : Colunas)
        insert.ParamByName(QString::fromLatin1(coluna.nome)).SetTypedValue(coluna.tipo, coluna.valor);
    insert.ExecSQL();
}

double PrimeiraLinhaGancheira(const QVariant& CodigoEmpresa) {
    platform::Query linha(kDataBase);
    linha.SQL().SetText(QStringLiteral(R"(SELECT /*PRG #315*/ MIN(L.ID_LINHA_PRODUCAO) ID_LINHA_PRODUCAO
  FROM VORKA_PCP.LINHA_PRODUCAO L
 WHERE L.CODIGO_EMPRESA = :CODIGO_EMPRESA AND L.TIPO_PROCESSO = 'T')"));
    linha.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(CodigoEmpresa);
    linha.Open();
    // MIN without GROUP BY gives one row even when no line matches, holding a null that reads as
    // 0. InsereGancheira turns that 0 back into a null.
    return linha.FieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).AsFloat();
}

double InsereGancheira(double SequencialProduto, const QVariant& IdEndereco, double IdLinha) {
    const double id = ProximoSequencial(QStringLiteral("VORKA_PCP.SQ_GANCHEIRA"));
    platform::Query gancheira(kDataBase);
    gancheira.SQL().SetText(
        QStringLiteral(R"(INSERT /*PRG #315*/ INTO VORKA_PCP.GANCHEIRA (ID_GANCHEIRA, SEQUENCIAL_PRODUTO,
       ID_ENDERECO_ALMOXARIFADO, ID_LINHA_PRODUCAO, DATA_CRIACAO, USUARIO_CRIACAO)
VALUES (:ID_GANCHEIRA, :SEQUENCIAL_PRODUTO, :ID_ENDERECO_ALMOXARIFADO,
        :ID_LINHA_PRODUCAO, TRUNC(SYSDATE), :USUARIO_CRIACAO))"));
    gancheira.ParamByName(QStringLiteral("ID_GANCHEIRA")).SetAsFloat(id);
    gancheira.ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO")).SetAsFloat(SequencialProduto);
    gancheira.ParamByName(QStringLiteral("ID_ENDERECO_ALMOXARIFADO")).SetValue(IdEndereco);
    gancheira.ParamByName(QStringLiteral("ID_LINHA_PRODUCAO"))
        .SetTypedValue(platform::FieldType::ftFloat, IdLinha != 0 ? QVariant(IdLinha) : QVariant());
    gancheira.ParamByName(QStringLiteral("USUARIO_CRIACAO")).SetAsString(UsuarioBanco());
    gancheira.ExecSQL();
    return id;
}

void FechaPallet(double IdPallet) {
    platform::Query fecha(kDataBase);
    // An id that matches no pallet updates nothing and raises no error.
    fecha.SQL().SetText(QStringLiteral(R"(BEGIN /*PRG #315*/
  UPDATE vorka_pcp.pallet SET situacao = 'C' WHERE id_pallet = :id_pallet;
END;)"));
    fecha.ParamByName(QStringLiteral("id_pallet")).SetAsFloat(IdPallet);
    fecha.ExecSQL();
}

void AbreCaixaRecepcionada(platform::Query& Q, double IdItemRecepcao) {
    Q.Close();
    // The text is written only the first time, so a Q used again just gets a new parameter value.
    // A Q that already holds another statement keeps it, so the caller must reserve Q for this
    // one.
    if (Q.Text().isEmpty()) {
        Q.SQL().Add(QStringLiteral(
            "SELECT /*PRG #315*/ LE.ID_LOTE_ENTRADA, LE.NUMERO_CAIXA, LE.PESO, LE.QUANTIDADE,"));
        Q.SQL().Add(QStringLiteral(
            "       LE.DATA_PRODUCAO, LE.SEQUENCIAL_PRODUTO, NVL(LE.CANCELADO, 0) CANCELADO,"));
        Q.SQL().Add(
            QStringLiteral("       LE.ID_ITEM_PEDIDO_LOTE, LE.EXPEDIDO, LE.ID_ORDEM_VENDA, LE.ID_IDIOMA"));
        Q.SQL().Add(QStringLiteral("  FROM VORKA_PCP.LOTE_ENTRADA LE"));
        Q.SQL().Add(QStringLiteral(" WHERE LE.ID_ITEM_RECEPCAO_PRODUTO = :ID_ITEM_RECEPCAO_PRODUTO"));
    }
    Q.ParamByName(QStringLiteral("ID_ITEM_RECEPCAO_PRODUTO")).SetAsFloat(IdItemRecepcao);
    Q.Open();
}

} // namespace plant
