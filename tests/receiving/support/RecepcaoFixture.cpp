/*
 * Prepares the company, supplier, carrier, store and operator rows that receiving tests start
 * from, and opens the receiving list over them. A test adds its headers with recepcao(), adjusts
 * parameters if needed, then calls lista() and posiciona(). The headers point to company 1 and
 * entity 10, both written by the constructor. The open list is also reachable through a global
 * pointer, which the destructor clears.
 */
#include "RecepcaoFixture.h"

#include "platform/data/Query.h"
#include "platform/ui/Application.h"
#include "receiving/detail/U_Recepcao_Produto_Detalhe.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>

RecepcaoFixture::RecepcaoFixture() {
    db.database();
    // The session user matches the USERNAME of the FUNCIONARIO row below, which carries the
    // operator's permissions.
    db.session().setValue(QStringLiteral("USER"), QStringLiteral("OPERADOR"));
    // Entity 10 is active and 11 is not, and carriers 5 and 6 hang on them in that order. Entity
    // 10 also has the same tax number, 222, as company 2.
    const char* const linhas[] = {
        "INSERT INTO VORKA.CONFIG_VORKA (VERSAO_CONTROLE_ESTOQUE, CODIGO_PAIS_EMPRESA, "
        "TIPO_DOCUMENTO_RECEPCAO) "
        "VALUES (1, 1058, 'X')",
        "INSERT INTO VORKA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC) VALUES (1, 'Matriz', '111')",
        "INSERT INTO VORKA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC) VALUES (2, 'Filial', '222')",
        "INSERT INTO VORKA_VEN.PARAMETROS (CODIGO_EMPRESA) VALUES (1)",
        "INSERT INTO VORKA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA, CPF_CNPJ) "
        "VALUES (10, 100, 'Fornecedor Ativo', 1, '222')",
        "INSERT INTO VORKA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (11, 101, "
        "'Inativo', 0)",
        "INSERT INTO VORKA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, ID_ENTIDADE) "
        "VALUES (5, 'Transportes Rápidos', 10)",
        "INSERT INTO VORKA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, ID_ENTIDADE) "
        "VALUES (6, 'Transportes Parados', 11)",
        "INSERT INTO VORKA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, DESCRICAO) VALUES (3, 'Câmara 3')",
        "INSERT INTO VORKA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, IMPRIME_RECEPCAO_PRODUTO, "
        "PESO_MANUAL) VALUES (1, 'Operador', 'OPERADOR', 1, 1)",
    };
    for (const char* linha : linhas)
        db.exec(QString::fromUtf8(linha));
}

// The global does not own the list, so it is reset here to keep a later test from following a
// stale pointer.
RecepcaoFixture::~RecepcaoFixture() {
    plant::F_Recepcao_Produto = nullptr;
}

// A zero closing or end date is stored as NULL. A closed header also gets the user OUTRO, who is
// not the session's OPERADOR. The packing list number follows the id: receiving 2 gets 20.
void RecepcaoFixture::recepcao(int id, const char* tipo, const char* tipoDocumento, double encerramento,
                               double fimProcesso, int impresso, const char* forma) {
    db.exec(
        QStringLiteral(
            "INSERT INTO VORKA_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, CODIGO_EMPRESA, ID_ENTIDADE, "
            "SERIE, DATA_RECEPCAO, TIPO_RECEPCAO, FORMA_ENTRADA, ORIGEM, TIPO_DOCUMENTO, NUMERO_ROMANEIO, "
            "DATA_ENCERRAMENTO, DATA_FIM_PROCESSO, IMPRESSO, USUARIO_ENCERRAMENTO) "
            "VALUES (?, 1, 10, '1', ?, ?, ?, 'M', ?, ?, ?, ?, ?, ?)"),
        {id, kHoje, QString::fromLatin1(tipo), QString::fromLatin1(forma), QString::fromLatin1(tipoDocumento),
         id * 10, encerramento ? QVariant(encerramento) : QVariant(),
         fimProcesso ? QVariant(fimProcesso) : QVariant(), impresso,
         encerramento ? QVariant(QStringLiteral("OUTRO")) : QVariant()});
}

// The column name is spliced in because a placeholder can only stand for a value.
void RecepcaoFixture::parametro(const char* coluna, int valor) {
    db.exec(QStringLiteral("UPDATE VORKA_VEN.PARAMETROS SET %1 = ? WHERE CODIGO_EMPRESA = 1")
                .arg(QString::fromLatin1(coluna)),
            {valor});
}

// The box row leaves out CODIGO_ALMOXARIFADO and belongs to receiving 1, which the test creates
// with recepcao().
void RecepcaoFixture::caixaSemAlmoxarifado() {
    exec(QStringLiteral("INSERT INTO VORKA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) "
                        "VALUES (1, 10, 'Produto')"));
    exec(QStringLiteral("INSERT INTO VORKA_VEN.DESTINO_RECEPCAO_PRODUTO (ID_DESTINO_RECEPCAO_PRODUTO, "
                        "CODIGO_DESTINO, DESCRICAO) VALUES (1, 1, 'Destino')"));
    exec(QStringLiteral("INSERT INTO VORKA_VEN.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO, "
                        "ID_RECEPCAO_PRODUTO, SEQUENCIAL_PRODUTO, ID_DESTINO_RECEPCAO_PRODUTO) "
                        "VALUES (1, 1, 1, 1)"));
}

// The caller owns the list, and the global is valid only while that pointer lives. A second call
// redirects the global to the newer list.
std::unique_ptr<plant::TF_Recepcao_Produto> RecepcaoFixture::lista(int tipo) {
    auto l = std::make_unique<plant::TF_Recepcao_Produto>();
    plant::F_Recepcao_Produto = l.get();
    // Type 0 leaves the form's initial choice alone; another type is checked before Show().
    if (tipo != 0)
        l->rgTipoRecepcaoItems->button(tipo)->setChecked(true);
    l->Show();
    return l;
}

void RecepcaoFixture::posiciona(plant::TF_Recepcao_Produto& l, int id) {
    l.MainTable->Locate(QStringLiteral("ID_RECEPCAO_PRODUTO"), {id});
}
