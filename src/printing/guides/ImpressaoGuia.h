#pragma once

#include "printing/certificates/U_CertificadoInspecao.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace plant {

// The page state and the steps the small transit-guide layouts share, printing into RDprint1
// of the form held in the host's variable. Every step reaches the form through that variable.
class TImpressaoGuia {
public:
    explicit TImpressaoGuia(TF_CertificadoInspecao*& Form);

    TF_CertificadoInspecao& Form() const { return *form_; }

    int F = 0; // first item line of a page
    int L = 0; // current line
    int B = 0; // column base
    int N = 0; // item lines a page
    double QuantidadePagina = 0;
    double PesoPagina = 0;
    QString Consignatario;
    QString Destino;
    // The information block printed at a page break.
    std::function<void()> BlocoPagina;

    // ImpF on RDprint1 at (Linha, B + Coluna) in the component's font colour.
    void Imprime(int Linha, int Coluna, const QString& Texto, quint16 Estilo = 64);
    // At a full page (L - F = N): the block, a new page, L back to F and the totals to 0.
    void VerificaPagina();
    int LinhasImpressas() const { return L - F; }

    // Moves Q_Relatorio to its first row.
    void PrimeiraLinhaRelatorio();
    // The item loop: page check, item line, totals, next row, next line, saved fields.
    void ImprimeItens(int ColDescricao, int ColPeso, int ColQuantidade, int ColNatureza);
    // The lines of Memo1 as the guides take them (none for an empty memo).
    QStringList LinhasMemo() const;
    // The line of Largura '*' after the items, when the memo has lines or the page holds fewer
    // than Capacidade items, and the page holds at least one item and is not full.
    void ImprimeSeparador(int Coluna, int Largura, int Capacidade);
    // "OBS : " and the memo lines, one a line, in style 16.
    void ImprimeObservacoesMemo(int Coluna);

private:
    void ImprimeItem(int ColDescricao, int ColPeso, int ColQuantidade, int ColNatureza);
    void SalvaDados();

    TF_CertificadoInspecao*& form_;
};

} // namespace plant
