// The forum's and the author's contact details that complete three hint texts.
#pragma once

#define FORUM_HOST "bbs.vanto.example"
#define FORUM_GROUP_NUMBER "123456789"
#define AUTHOR_QQ_NUMBER "987654321"
