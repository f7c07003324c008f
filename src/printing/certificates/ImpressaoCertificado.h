#pragma once

#include "platform/base/DateTime.h"
#include "platform/report/RDprint.h"
#include "printing/certificates/U_CertificadoInspecao.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace plant {

// The page model and the print steps the certificate layouts share. A layout makes one for
// its call with the host's form variable and the report component it prints into; every step
// reaches the form through that variable.
class TImpressaoCertificado {
public:
    using Componente = platform::TRDprint* TF_CertificadoInspecao::*;
    // Where "CONTINUA..." goes at a page break: the line left by the block, or the line of
    // the last item.
    enum class LinhaContinua { Atual, UltimaLinhaItem };

    TImpressaoCertificado(TF_CertificadoInspecao*& Form, Componente Componente);

    TF_CertificadoInspecao& Form() const { return *form_; }
    platform::TRDprint& RDprint() const { return *(form_->*componente_); }

    // The page model.
    int Linha = 0;
    int PrimeiraLinha = 0;
    int LinhasPorPagina = 0;
    int ColunaBase = 0;
    int DeslocamentoItem = 0;
    double QuantidadePagina = 0;
    double PesoPagina = 0;
    int UltimaLinhaItem = 0;
    // Values kept for the call.
    int Comestivel = 0;
    QString ConsignatarioInicial;
    QString DestinoInicial;
    QString TextoObservacao;

    // The page break of the layout: its block printer and where "CONTINUA..." goes.
    std::function<void()> BlocoPagina;
    int ColunaContinua = 0;
    LinhaContinua PosicaoContinua = LinhaContinua::Atual;

    // ImpF at (Linha, ColunaBase + Coluna) in the component's font colour.
    void Imprime(int Linha, int Coluna, const QString& Texto, quint16 Estilo = 64);
    bool PaginaCheia() const { return Linha - PrimeiraLinha == LinhasPorPagina; }

    // Moves Q_Relatorio to its first row and keeps its consignee and destination.
    void PrimeiraLinhaRelatorio();
    // The item line of the current row at Linha; adds to the page totals.
    void ImprimeItem(int ColDescricao, int ColPeso, int ColQuantidade, int ColNatureza,
                     int LarguraQuantidade);
    // The item loop: page break when full, the layout's item, next row, next line, saved state.
    void ImprimeItens(const std::function<void()>& Item);
    void SalvaDadosImpressao();
    void QuebraPagina();
    // The observation sources trimmed and joined, their lines joined, "OBS: " in front.
    static QString MontaObservacao(const QStringList& Fontes, const QString& Separador);
    // TextoObservacao in lines of Largura characters, the last one filled with '*'.
    void ImprimeObservacao(int Largura, int Coluna);
    // Lines of Largura '*' until the page is full.
    void CompletaPagina(int Largura, int Coluna);

    // The place-and-date line: the town (when ColCidade is not 0), the day "DD", the month
    // name and the year ("YY" or "YYYY").
    struct LocalData {
        int Linha = 0;
        QString Cidade;
        int ColCidade = 0;
        int ColDia = 0;
        int ColMes = 0;
        int ColAno = 0;
        bool AnoQuatroDigitos = false;
        quint16 EstiloCidade = 64;
        quint16 EstiloData = 16;
    };
    void ImprimeLocalData(const LocalData& Posicoes, platform::TDateTime Data);

private:
    TF_CertificadoInspecao*& form_;
    Componente componente_;
};

} // namespace plant
