#pragma once

#include <QString>
#include <functional>

namespace plant {

// The return file of an outside storage warehouse (receiving type "A", entry form Arquivo):
// one returned box per line, every line exactly as long as the warehouse's layout, the box
// code at the layout's CODIGO_BARRA field. Each code goes into the barcode path of the
// receiving detail as if it had been read at the station.

// The warehouse of an entity (first VORKA_VEN.ARMAZEM_EXPORTACAO row of the entity code).
struct ArmazemEntidade {
    bool encontrado = false;
    double ID_ARMAZEM_EXPORTACAO = 0;
    QString FORMA_INTEGRACAO; // "A": by file
};
ArmazemEntidade LocalizaArmazem(double codigoEntidade);

// What the detail's entry-form controls become after the warehouse check of a type "A"
// receiving: the Arquivo item of rgFormaEntrada, the import panel, and whether an entry form
// Arquivo falls back to Leitor.
struct FormaEntradaArmazenagem {
    bool arquivoVisivel = false;
    bool painelVisivel = false;
    bool trocaParaLeitor = false;
};

// The warehouse check (localizaArmazenagem) for the header's entity code and whether the entry
// form is Arquivo: without a warehouse it shows "ATENÇÃO! É necessário vincular a Entidade a um
// Armazém. Por favor verifique." and, with abortar_processo, aborts the current action
// (EAbort) after the answer was handed to Aplica.
FormaEntradaArmazenagem
localizaArmazenagem(double codigoEntidade, bool formaArquivo, bool abortar_processo,
                    const std::function<void(const FormaEntradaArmazenagem&)>& Aplica);

// The CODIGO_BARRA field of a warehouse's return layout: its 1-based position, its length and
// the length of every line (the sum of the layout's field lengths).
struct CampoCodigoBarra {
    bool encontrado = false;
    int POSICAO_INICIAL = 0;
    int TAMANHO = 0;
    int TAMANHO_LINHA = 0;
};
CampoCodigoBarra LayoutRetornoArmazenagem(double idArmazemExportacao);

// How the detail follows an import: the gauge's maximum and position, the text of
// lbInformation, and the code of one line handed to the barcode path (the detail's
// ValidaNumeroNotaTransferencia, then ProcessaCodigoBarras).
struct ImportacaoArmazenagem {
    std::function<void(int maximo)> IniciaGauge;
    std::function<void(int posicao)> AvancaGauge;
    std::function<void(const QString& texto)> Informa;
    std::function<void(const QString& codigo)> ProcessaCodigo;
};

// Imports a return file read as Windows-1252 text with CR LF or LF line ends (a CR never counts
// towards a line's length): counts the lines, refuses the file at the first line whose length is
// not TAMANHO_LINHA ("ATENÇÃO! A Linha n não possui m caracteres.", error, then EAbort) before
// any box is processed, then hands every non-blank trimmed code to ProcessaCodigo in file order.
// An error raised by ProcessaCodigo ends the import; the boxes processed before it stay.
void ImportaArquivoRetornoArmazenagem(const QString& arquivo, const CampoCodigoBarra& campo,
                                      const ImportacaoArmazenagem& importacao);

// The import button (btnRecepcaoProdutoArmazenagemClick) for the header's entity code and entry
// invoice number: the entity and invoice checks, the warehouse check (aborting), the layout's
// CODIGO_BARRA field, the file chosen in the open dialog ("Arquivo Inexistente !" for a name that
// does not exist), then the import. Cancelling the dialog ends the action quietly.
void RecepcionaProdutosArmazenagem(double codigoEntidade, const QString& numeroNotaEntrada,
                                   const std::function<void(const FormaEntradaArmazenagem&)>& Aplica,
                                   const ImportacaoArmazenagem& importacao);

} // namespace plant
