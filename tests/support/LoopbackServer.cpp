/*
 * Serves one fixed HTTP response over a loopback socket. The constructor listens before it starts
 * the thread, so a client can connect as soon as it returns, and the destructor ends the accept
 * loop before it joins.
 */
#include "support/LoopbackServer.hpp"

#include <cstdlib>
#include <system_error>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

std::string LoopbackServer::Response(int status, const std::string& body, const std::string& headers) {
    return fmt::format("HTTP/1.1 {} Status\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}", status, body.size(),
                       headers, body);
}

LoopbackServer::LoopbackServer(std::string response) : listener(socket(AF_INET, SOCK_STREAM, 0)) {
    setenv("no_proxy", "127.0.0.1", 1);
    // The port stays zero, so the system picks a free one, which `getsockname` then reads back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener, generic, size) != 0 || listen(listener, 4) != 0 || getsockname(listener, generic, &size) != 0) {
        throw std::system_error(errno, std::generic_category(), "Cannot listen on loopback");
    }
    port = ntohs(address.sin_port);
    if (!response.empty()) thread = std::thread([this, response] { Serve(response); });
}

LoopbackServer::~LoopbackServer() {
    // Shutting down makes the blocked `accept` fail and the loop end; the descriptor is closed
    // only once the thread no longer uses it.
    shutdown(listener, SHUT_RDWR);
    if (thread.joinable()) thread.join();
    close(listener);
}

void LoopbackServer::Serve(const std::string& response) {
    for (int client; (client = accept(listener, nullptr, nullptr)) >= 0; close(client)) {
        char request[4096];
        // A client that leaves without sending is not counted, and `continue` still closes it
        // through the loop's last clause.
        if (read(client, request, sizeof request) <= 0) continue;
        ++requests;
        send(client, response.data(), response.size(), MSG_NOSIGNAL);
    }
}
