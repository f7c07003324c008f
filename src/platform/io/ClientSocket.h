#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QTcpSocket;

namespace platform {

// A non-blocking TCP client on QTcpSocket. Connecting, reading and closing never block; the
// events run on the UI thread, each guarded by the application's exception handler:
//   OnConnect and then OnWrite when the connection is up (the socket can be written),
//   OnRead when text arrived (read it with ReceiveText),
//   OnDisconnect when the peer closed the connection in order,
//   OnError with the Winsock number of a failure (refused, reset by the peer, host not
//   found...); the socket is inactive by then.
// Host (a name) wins over Address (a numeric address) when both are set.
class ClientSocket : public QObject {
    Q_OBJECT
public:
    explicit ClientSocket(QObject* parent = nullptr);
    ~ClientSocket() override;

    QString Host;
    QString Address;
    int Port = 0;

    bool Active() const;
    void SetActive(bool active);
    // Starts connecting; the outcome arrives as OnConnect or OnError.
    void Open();
    // Closes at once, without events.
    void Close();
    bool Connected() const;

    // The text received so far, read as ANSI.
    QString ReceiveText();
    // Sends Text as ANSI bytes; the number of bytes queued.
    int SendText(const QString& text);
    // The local numeric address of the connection (empty when not connected).
    QString LocalAddress() const;
    QString RemoteAddress() const;

    std::function<void(ClientSocket&)> OnConnect;
    std::function<void(ClientSocket&)> OnWrite;
    std::function<void(ClientSocket&)> OnRead;
    std::function<void(ClientSocket&)> OnDisconnect;
    std::function<void(ClientSocket&, int errorCode)> OnError;

private:
    void onConnected();
    void onReadyRead();
    void onError();
    void fail(int code);
    void raise(const std::function<void(ClientSocket&)>& event);

    std::unique_ptr<QTcpSocket> socket_;
};

} // namespace platform
