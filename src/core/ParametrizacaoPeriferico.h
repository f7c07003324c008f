#pragma once

#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>

namespace plant {

enum TParidadePeriferico { ppNenhum, ppPar, ppImpar, ppMarca, ppEspaco };
enum TControleFluxo { cfNenhum, cfHardware, cfSoftware };

// One station's peripheral description for one of its scale items, keyed by terminal name
// and company. Every field starts at the value it keeps when the station is not found.
// Copied by value into every routine that reads it.
struct TParametrizacaoPeriferico {
    bool Parametrizado = false;
    bool ArmazenaBuffer = false;
    QString Balanca;
    QString TipoRotinaBalanca;
    QString PortaComunicacao;
    int TempoEspera = 0;
    QString CaracterEstab;
    QString CaracterOsc;
    QString MascaraStringPeso;
    int UtilizaEstabilizacaoBalanca = 1;
    int UtilizaEstabilizacaoBalancao = 1;
    int TamanhoBuffer = 0;
    int TamanhoString = 0;
    int NumeroDecimais = 0;
    int CaracterInicio = 0;
    int CaracterFim = 0;
    int PosicoesInicioPeso = 0;
    int PosicoesInicioEstab = 0;
    int QuantidadeVerificacaoPeso = 0;
    double VariacaoVerificacaoPeso = 0;
    int BitsSegundos = 0;
    int BitsDados = 0;
    double BitsParada = 0;
    TParidadePeriferico Paridade = ppNenhum;
    TControleFluxo ControleFluxo = cfNenhum;
    int IntervaloPeso = 0;
    QString PortaComunicacaoLeitor;
    QString TipoLeitor;
    QString StringInicioLeitor;
    QString StringFimLeitor;
    int BitsSegundosLeitor = 0;
    int BitsDadosLeitor = 0;
    double BitsParadaLeitor = 0;
    TParidadePeriferico ParidadeLeitor = ppNenhum;
    TControleFluxo ControleFluxoLeitor = cfNenhum;
    int EnviarFeedBackLeitorSerial = 0;
    int FormaEnvioPeso = 0;
    int PosicaoInicioIndicadorPesagem = 0;
    int TamanhoIndicadorPesagem = 0;
    int AtivaLeitor2 = 0;
    QString PortaComunicacaoLeitor2;
    QString TipoLeitor2;
    QString StringInicioLeitor2;
    QString StringFimLeitor2;
    int BitsSegundosLeitor2 = 0;
    int BitsDadosLeitor2 = 0;
    double BitsParadaLeitor2 = 0;
    TParidadePeriferico ParidadeLeitor2 = ppNenhum;
    TControleFluxo ControleFluxoLeitor2 = cfNenhum;
    int EnviarFeedBackLeitorSerial2 = 0;
    QString PortaComunicacaoLeitorPH;
    QString TipoLeitorPH;
    int BitsSegundosLeitorPH = 0;
    int BitsDadosLeitorPH = 0;
    double BitsParadaLeitorPH = 0;
    TParidadePeriferico ParidadeLeitorPH = ppNenhum;
    TControleFluxo ControleFluxoLeitorPH = cfNenhum;
    int TerminalPossuiLeitorPH = 0;
    QString StringInicioLeitorPH;
    QString StringFimLeitorPH;
    int TamanhoMedicaoPH = 0;
    int PosicaoInicioMedicaoPH = 0;
    int NumeroDecimaisMedicaoPH = 0;
    bool UsaSpoolImpressaoEtiqueta = false;
    int TerminalSemPortaSerial = 0;
    int utilizaRFID = 0;
    bool EquipClasConfirmacaoAuto = false;
    QString EquipClasCarcIniStr;
    QString EquipClasCarcFimStr;
    QString EquipClasPortaComunicacao;
    int EquipClasBitsSegundos = 0;
    int EquipClasBitsDados = 0;
    double EquipClasBitsParada = 0;
    TParidadePeriferico EquipClasParidade = ppNenhum;
    TControleFluxo EquipClasControleFluxo = cfNenhum;
    std::int16_t PosicaoInicialToucinho = 0;
    std::int16_t TamanhoToucinho = 0;
    std::int16_t PosicaoInicialLombo = 0;
    std::int16_t TamanhoLombo = 0;
    std::int16_t PosicaoCarneMagra = 0;
    std::int16_t TamanhoCarneMagra = 0;
    std::int16_t ComandoLeituraPrix = 0;
    std::int16_t protocoloBalancaPrix = 0;
    std::int16_t trocarProdBalancaZerada = 0;
    std::int16_t protocoloCapturaPeso = 0;
    QString portaImpressora1;
    QString portaImpressora2;
    QString balancaComunicacao;
    QString balancaIP;
    std::int16_t balancaIpPorta = 0;
    std::int16_t terminalDIF = 0;
    std::int16_t detectar_porta_serial = 0;
    QVariant id_parametro_balanca_item = 0.0;
    QVariant id_parametro_balanca = 0.0;
};

// The parity of a parameter text, compared in upper case: "NENHUM", "PAR", "ÍMPAR",
// "MARCA". A null or unknown text means no parity.
TParidadePeriferico ParidadeDoTexto(const QString& text);
// "NENHUM", "HARDWARE", "SOFTWARE"; any other text leaves Current as it is.
TControleFluxo ControleFluxoDoTexto(const QString& text, TControleFluxo current);

// Loads the station NomeEstacao (the terminal name, upper case) of company CodigoEmpresa:
// IdItemBalanca 0 takes the station's default scale item, any other value that item row.
// Every field is reset first; a station that is not found keeps the reset values
// (Parametrizado false). Database errors propagate.
void CarregaParametrizacaoPeriferico(int CodigoEmpresa, const QString& NomeEstacao, int IdItemBalanca,
                                     TParametrizacaoPeriferico& Parametros);
void CarregaParametrizacaoPadrao(int CodigoEmpresa, const QString& NomeEstacao,
                                 TParametrizacaoPeriferico& Parametros);

// The station query: the columns of every field under their names, from the station, its
// items and the scale models, for one station and company; with Item 0 the default item.
QString TextoConsultaParametrizacao(bool itemInformado);

// Fills Parametros from one row of the station query; Column answers a column by name
// (a null value for a null column).
void PreencheParametrizacao(const std::function<QVariant(const QString& column)>& column,
                            TParametrizacaoPeriferico& Parametros);

} // namespace plant
