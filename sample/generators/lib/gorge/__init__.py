"""The gorge of the battle view."""
