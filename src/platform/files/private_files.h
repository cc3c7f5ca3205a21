#pragma once

#include <QString>

namespace qorb {

/// Why another account of this machine could have put what is at the path there or changed it: the file or
/// folder, or the symbolic link that leads to it, belongs to another account, or another account may write to
/// it by its mode, by its group or by an access control list. The answer begins with the path at fault, as
/// "/srv/books may be written to by every account of this machine". Empty when only this account could, and
/// when there is nothing at the path.
QString whyOthersCouldWrite(const QString& path);

/// Closes a folder of this account's to every other account, as the folders that earlier versions made were
/// left open to them by their mode. One that another account owns, that its group or an access control list
/// lets another account write to, or that every account may write to by design (as /tmp), is left as it is,
/// and the answer says why as whyOthersCouldWrite() does; it is empty when the folder is now this account's
/// alone, and when there is none.
QString closeOwnFolder(const QString& path);

/// Makes the folder and every folder above it that is missing, each for its owner's eyes only, whatever the
/// umask; an existing folder is closed as closeOwnFolder() closes it. Returns why it cannot be, as
/// closeOwnFolder() does, or empty.
QString makePrivateFolder(const QString& path);

/// Gives a file that this account owns to it alone, whatever the umask.
void keepFileToOwner(const QString& path);

/// Whatever the umask that the program was started with, every file and folder that it makes from now on is
/// its owner's alone: those that Qt's dialogs and the PDF writer make too.
void keepNewFilesToOwner();

} // namespace qorb
