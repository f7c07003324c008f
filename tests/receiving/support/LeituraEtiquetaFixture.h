#pragma once

#include "RecepcaoFixture.h"
#include "framework/U_MensagemPadrao.h"
#include "platform/data/Query.h"
#include "platform/data/SchemaNames.h"
#include "receiving/detail/U_Recepcao_Produto_Detalhe.h"

#include <QCheckBox>
#include <QLabel>
#include <QSqlQuery>
#include <functional>
#include <gtest/gtest.h>

// Records every large-font message ("text @size") and every message box, answering OK; any other
// form shown modally is named in formularios and handed to Formulario.
class MensagensLeitura : public platform::ModalHandler {
public:
    QStringList vistas;
    QStringList caixas;
    QStringList formularios;
    std::function<void(platform::Form&)> Formulario;

    std::optional<int> Message(const platform::MessageRequest& request) override {
        caixas << request.text;
        return 1;
    }
    std::optional<bool> Input(platform::InputRequest&) override { return false; }
    std::optional<bool> FileDialog(platform::FileDialogRequest&) override { return false; }
    std::optional<int> ShowModal(platform::Form& form) override {
        if (auto* m = dynamic_cast<plant::TF_MensagemPadrao*>(&form)) {
            vistas << m->lblMsg->text() + QStringLiteral(" @") +
                          QString::number(m->lblMsg->font().pointSize());
            return 1;
        }
        formularios << form.objectName();
        if (Formulario)
            Formulario(form);
        return form.ModalResult() != 0 ? form.ModalResult() : 2;
    }
};

// Receiving 1 of the list shown under a type index, with its detail: no box label printed, no
// company prefix on box numbers; its store 3 belongs to the company and its destination is 4
// (code 40).
struct LeituraEtiquetaFixture {
    RecepcaoFixture f;
    MensagensLeitura mensagens;
    platform::ScopedModalHandler escopo{mensagens};
    std::unique_ptr<plant::TF_Recepcao_Produto> lista;
    plant::TF_Recepcao_Produto_Detalhe* d = nullptr;

    LeituraEtiquetaFixture() {
        f.exec("UPDATE VORKA_MAT.ALMOXARIFADO SET CODIGO_EMPRESA = 1");
        f.exec("INSERT INTO VORKA_VEN.DESTINO_RECEPCAO_PRODUTO (ID_DESTINO_RECEPCAO_PRODUTO, CODIGO_DESTINO, "
               "DESCRICAO, ATIVO) VALUES (4, 40, 'Estoque', 1)");
        f.exec("INSERT INTO VORKA_VEN.LINHA (SEQUENCIAL_LINHA, ORIGEM, FORMA_MOVIMENTACAO) VALUES (1, 'T', "
               "'L')");
    }

    // Receiving 1 of the type, its list shown under IndiceLista; Cabecalho, when given, changes
    // the header row before the list reads it.
    void abre(const char* tipo, int indiceLista, const std::function<void()>& cabecalho = {}) {
        f.recepcao(1, tipo);
        f.exec(
            "UPDATE VORKA_VEN.RECEPCAO_PRODUTO SET CODIGO_ALMOXARIFADO = 3, ID_DESTINO_RECEPCAO_PRODUTO = 4, "
            "NUMERO_NOTA_ENTRADA = 555 WHERE ID_RECEPCAO_PRODUTO = 1");
        if (cabecalho)
            cabecalho();
        lista = f.lista(indiceLista);
        RecepcaoFixture::posiciona(*lista, 1);
        d = lista->DetalheRecepcao();
        ASSERT_NE(d, nullptr);
        d->cbImprimeEtq->setChecked(false);
        plant::PrefixoEmpresaEtiqueta.clear();
    }

    // The box rows written, in order.
    struct Caixa {
        QString numero;
        double produto, peso, quantidade, tara, producao, validade;
        QString etiqueta;
    };
    std::vector<Caixa> caixas() {
        std::vector<Caixa> linhas;
        QSqlQuery q(f.db.host());
        q.exec(platform::MapPlantNames(QStringLiteral(
            "SELECT NUMERO_CAIXA, SEQUENCIAL_PRODUTO, PESO, QUANTIDADE, TARA_TOTAL, DATA_PRODUCAO, "
            "DATA_VALIDADE, ETIQUETA_FORNECEDOR FROM VORKA_VEN.ITEM_RECEPCAO_PRODUTO "
            "ORDER BY ID_ITEM_RECEPCAO_PRODUTO")));
        while (q.next())
            linhas.push_back({q.value(0).toString(), q.value(1).toDouble(), q.value(2).toDouble(),
                              q.value(3).toDouble(), q.value(4).toDouble(), q.value(5).toDouble(),
                              q.value(6).toDouble(), q.value(7).toString()});
        return linhas;
    }
};
