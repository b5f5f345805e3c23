// Leaf insertion by the surface-area rule, removal, and the rotations that keep the tree balanced.
#include "engine/physics/AabbTree.h"

#include <algorithm>

namespace Engine {

namespace {

// Keeps a binary tree of boxes in one vector, its nodes linked by index: leaves hold colliders,
// inner nodes the union of their two children. Insert, Update and Remove relink nodes through
// InsertLeaf and RemoveLeaf, then Refit climbs to the root, renewing boxes and heights while
// Balance rotates. Freed nodes form a list threaded through parent, which NewNode uses up before
// growing the vector. Growth can move the nodes, so no reference from At may be used after
// NewNode.
float Area(glm::vec3 min, glm::vec3 max) {
    const glm::vec3 d = max - min;
    return 2.0f * (d.x * d.y + d.y * d.z + d.z * d.x);
}

} // namespace

int AabbTree::NewNode() {
    if (_free == None) {
        _nodes.emplace_back();
        return static_cast<int>(_nodes.size()) - 1;
    }
    const int node = _free;
    // The link to the next free node is read before the reset below wipes it.
    _free = At(node).parent;
    At(node) = Node{};
    return node;
}

void AabbTree::FreeNode(int node) {
    At(node) = Node{};
    At(node).parent = _free;
    At(node).height = -1;
    _free = node;
}

int AabbTree::Insert(glm::vec3 min, glm::vec3 max, Collider* item) {
    const int leaf = NewNode();
    // This reference is good only until InsertLeaf, which calls NewNode itself.
    Node& n = At(leaf);
    n.min = min - glm::vec3(Margin);
    n.max = max + glm::vec3(Margin);
    n.item = item;
    InsertLeaf(leaf);
    ++_leaves;
    return leaf;
}

// The leaf must be a live id, as nothing checks it. RemoveLeaf frees only the joining parent,
// which is why Update can keep the id.
void AabbTree::Remove(int leaf) {
    RemoveLeaf(leaf);
    FreeNode(leaf);
    --_leaves;
}

// A box from 0 to 1 on an axis is held as -0.1 to 1.1: moving it to 0.05 to 1.05 changes nothing,
// while 0.2 to 1.2 reinserts it as 0.1 to 1.3.
bool AabbTree::Update(int leaf, glm::vec3 min, glm::vec3 max) {
    const Node& n = At(leaf);
    if (glm::all(glm::lessThanEqual(n.min, min)) && glm::all(glm::lessThanEqual(max, n.max)))
        return false;
    RemoveLeaf(leaf);
    At(leaf).min = min - glm::vec3(Margin);
    At(leaf).max = max + glm::vec3(Margin);
    InsertLeaf(leaf);
    return true;
}

void AabbTree::InsertLeaf(int leaf) {
    if (_root == None) {
        _root = leaf;
        At(leaf).parent = None;
        return;
    }
    // Copies, because NewNode below may move the nodes.
    const glm::vec3 lmin = At(leaf).min;
    const glm::vec3 lmax = At(leaf).max;
    // Walk down to the node the leaf is best joined to: a new parent over a node costs the area of the
    // joined box, and every node passed on the way grows by what the leaf adds to it.
    int index = _root;
    while (!At(index).IsLeaf()) {
        const Node& n = At(index);
        const float joined = Area(glm::min(n.min, lmin), glm::max(n.max, lmax));
        // For a unit cube (area 6) and an equal leaf beside it, joined is 10, here 20 and passed
        // 8.
        const float here = 2.0f * joined;
        const float passed = 2.0f * (joined - Area(n.min, n.max));
        auto below = [&](int child) {
            const Node& c = At(child);
            const float grown = Area(glm::min(c.min, lmin), glm::max(c.max, lmax));
            return (c.IsLeaf() ? grown : grown - Area(c.min, c.max)) + passed;
        };
        const float left = below(n.left);
        const float right = below(n.right);
        // On a tie the walk goes on down, so it stops only where joining is strictly cheaper than
        // both children.
        if (here < left && here < right)
            break;
        index = left < right ? n.left : n.right;
    }
    const int sibling = index;
    const int oldParent = At(sibling).parent;
    const int parent = NewNode();
    Node& p = At(parent);
    p.parent = oldParent;
    p.min = glm::min(At(sibling).min, lmin);
    p.max = glm::max(At(sibling).max, lmax);
    p.height = At(sibling).height + 1;
    p.left = sibling;
    p.right = leaf;
    At(sibling).parent = parent;
    At(leaf).parent = parent;
    if (oldParent == None) {
        _root = parent;
    } else if (At(oldParent).left == sibling) {
        At(oldParent).left = parent;
    } else {
        At(oldParent).right = parent;
    }
    Refit(At(leaf).parent);
}

// The sibling moves up into the parent's place. The leaf keeps its old parent link until it is
// inserted again or freed.
void AabbTree::RemoveLeaf(int leaf) {
    if (leaf == _root) {
        _root = None;
        return;
    }
    const int parent = At(leaf).parent;
    const int grand = At(parent).parent;
    const int sibling = At(parent).left == leaf ? At(parent).right : At(parent).left;
    At(sibling).parent = grand;
    // The sibling's own subtree is unchanged, so as the new root it needs no refit.
    if (grand == None) {
        _root = sibling;
        FreeNode(parent);
        return;
    }
    if (At(grand).left == parent)
        At(grand).left = sibling;
    else
        At(grand).right = sibling;
    FreeNode(parent);
    Refit(grand);
}

// Must start at an inner node, since both children are read. Climbing from below means the
// children's heights are already right when Balance compares them.
void AabbTree::Refit(int node) {
    while (node != None) {
        node = Balance(node);
        Node& n = At(node);
        const Node& l = At(n.left);
        const Node& r = At(n.right);
        n.height = 1 + std::max(l.height, r.height);
        n.min = glm::min(l.min, r.min);
        n.max = glm::max(l.max, r.max);
        node = n.parent;
    }
}

// With B at height 0 and C at height 2 over children of 1 and 0, C rises: A keeps B and the 0
// child at height 1, and C ends at 2 where A stood at 3.
int AabbTree::Balance(int a) {
    Node& A = At(a);
    if (A.IsLeaf() || A.height < 2)
        return a;
    const int b = A.left;
    const int c = A.right;
    const int lean = At(c).height - At(b).height;
    if (lean >= -1 && lean <= 1)
        return a;
    // The taller child takes A's place; A keeps the shorter child and the shorter of the taller child's
    // two children, and becomes the risen child's child.
    const int up = lean > 1 ? c : b;
    const int stay = lean > 1 ? b : c;
    // A lean beyond one means this child has height 2 or more, so it has two children.
    Node& U = At(up);
    const int f = U.left;
    const int g = U.right;
    const int tall = At(f).height > At(g).height ? f : g;
    const int low = tall == f ? g : f;

    U.left = a;
    // A's old parent is handed over before A is pointed at the risen child.
    U.parent = A.parent;
    A.parent = up;
    if (U.parent == None) {
        _root = up;
    } else if (At(U.parent).left == a) {
        At(U.parent).left = up;
    } else {
        At(U.parent).right = up;
    }
    U.right = tall;
    // A keeps its shorter child on the side it had it.
    if (lean > 1)
        A.right = low;
    else
        A.left = low;
    At(low).parent = a;

    // A is recomputed before U, whose box and height now include it.
    A.min = glm::min(At(stay).min, At(low).min);
    A.max = glm::max(At(stay).max, At(low).max);
    A.height = 1 + std::max(At(stay).height, At(low).height);
    U.min = glm::min(A.min, At(tall).min);
    U.max = glm::max(A.max, At(tall).max);
    U.height = 1 + std::max(A.height, At(tall).height);
    return up;
}

} // namespace Engine
